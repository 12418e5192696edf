/*
 * Gives callers the recording implementation, which needs no sound device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/recording/RecordingAudio.h"

namespace engine {

std::unique_ptr<Audio> Audio::createDefault() {
    return std::make_unique<RecordingAudio>();
}

}  // namespace engine
