/*
 * Plays through SDL2_mixer what the base class has checked, and leaves state and log to it. The
 * device opens on the first start or preload if open() was not called before; when that fails,
 * starts still report success and the game goes on with its calls only recorded. Music tracks stay
 * loaded until close(), while decoded effects sit in a cache that drops the least recently used.
 * channelOwner_ ties each mixer channel to the effect id last started on it, which is how a stop
 * finds its channel.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace engine {

namespace {

// Channels double when all are busy: 32, 64, 128, then 256 at most.
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr std::size_t kMaxSounds = 96;  // decoded effects kept in memory

// Adding 0.5 rounds to the nearest step: with the mixer's maximum of 128, 0.2 gives 25.6 and so
// 26.
int mixVolume(float v) {
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio() {
    setLogLimit(2000);
}

SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open() {
    // A failed attempt stays Unavailable, so later sounds do not try the device again and log the
    // same error each time.
    if (state_ != State::Closed)
        return state_ == State::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("audio: no audio device (") + SDL_GetError() + "); sounds are only recorded");
        state_ = State::Unavailable;
        return false;
    }
    const int formats = Mix_Init(MIX_INIT_MP3);
    // Not fatal: other formats can still play.
    if ((formats & MIX_INIT_MP3) == 0)
        logError(std::string("audio: no MP3 decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logError(std::string("audio: no audio device (") + Mix_GetError() + "); sounds are only recorded");
        // Undone here because close() acts only in the Open state.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_ = State::Unavailable;
        return false;
    }
    // One slot per channel the mixer really allocated; 0 means no effect, as ids start at 1.
    channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    state_ = State::Open;
    // Volumes set before the device opened were only stored by the base class, so they are applied
    // now.
    Mix_VolumeMusic(mixVolume(musicVolume()));
    Mix_Volume(-1, mixVolume(effectsVolume()));
    return true;
}

void SdlAudio::close() {
    if (state_ != State::Open)
        return;
    // Playback stops first, then music and chunks are freed while the mixer is still open. The
    // tracks' bytes go only after the music that reads them.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, t] : tracks_)
        Mix_FreeMusic(t.music);
    for (auto& [name, s] : sounds_)
        Mix_FreeChunk(s.chunk);
    tracks_.clear();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
}

bool SdlAudio::ready() {
    return state_ == State::Open || (state_ == State::Closed && open());
}

// ---- loading ----

_Mix_Music* SdlAudio::track(const std::string& file) {
    if (auto it = tracks_.find(file); it != tracks_.end())
        return it->second.music;
    auto bytes = FileUtils::instance().getDataFromFile(file);
    if (!bytes || bytes->empty()) {
        logError("audio: cannot read " + file);
        return nullptr;
    }
    Track t;
    // The bytes are kept beside the music because SDL_RWFromConstMem does not copy them and the
    // mixer goes on reading while the track plays.
    t.bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(t.bytes.data(), static_cast<int>(t.bytes.size()));
    t.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!t.music) {
        logError("audio: cannot decode " + file + ": " + Mix_GetError());
        return nullptr;
    }
    // The vector's buffer does not move when the Track is moved into the map.
    return tracks_.emplace(file, std::move(t)).first->second.music;
}

Mix_Chunk* SdlAudio::sound(const std::string& file) {
    if (auto it = sounds_.find(file); it != sounds_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.chunk;
    }
    auto bytes = FileUtils::instance().getDataFromFile(file);
    if (!bytes || bytes->empty()) {
        logError("audio: cannot read " + file);
        return nullptr;
    }
    // Unlike a track, an effect is decoded whole at load, so the file's bytes may go when this
    // method returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        logError("audio: cannot decode " + file + ": " + Mix_GetError());
        return nullptr;
    }
    // Makes room before the insert, so the new chunk cannot be chosen as the victim.
    evictSounds();
    sounds_[file] = {chunk, ++useCounter_};
    return chunk;
}

// Frees the silent effect with the oldest use: with last uses 3, 5 and 9, and 3 still playing, 5
// goes. When every chunk is playing the cache grows past its limit instead.
void SdlAudio::evictSounds() {
    while (sounds_.size() >= kMaxSounds) {
        auto victim = sounds_.end();
        for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
            if (chunkPlaying(it->second.chunk))
                continue;
            if (victim == sounds_.end() || it->second.lastUse < victim->second.lastUse)
                victim = it;
        }
        if (victim == sounds_.end())
            return;  // all of them sound right now
        Mix_FreeChunk(victim->second.chunk);
        sounds_.erase(victim);
    }
}

bool SdlAudio::chunkPlaying(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
        // Both tests are needed: a channel that has finished can still name its last chunk.
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk)
            return true;
    }
    return false;
}

void SdlAudio::loadAhead(const std::string& file, bool music) {
    if (!ready())
        return;
    if (music)
        track(file);
    else
        sound(file);
}

// ---- music ----

bool SdlAudio::startMusic(const std::string& file, bool loop) {
    // Success without a device lets the base class hold the track as playing.
    if (!ready())
        return true;  // recorded only
    Mix_HaltMusic();
    _Mix_Music* m = track(file);
    if (!m)
        return false;
    Mix_VolumeMusic(mixVolume(musicVolume()));
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        logError("audio: cannot play " + file + ": " + Mix_GetError());
        return false;
    }
    Mix_ResumeMusic();  // a pause of the previous track must not hold the new one
    return true;
}

void SdlAudio::haltMusic() {
    if (deviceOpen())
        Mix_HaltMusic();
}

void SdlAudio::pauseMusicOutput() {
    if (deviceOpen())
        Mix_PauseMusic();
}

void SdlAudio::resumeMusicOutput() {
    if (deviceOpen())
        Mix_ResumeMusic();
}

void SdlAudio::applyMusicVolume(float volume) {
    if (deviceOpen())
        Mix_VolumeMusic(mixVolume(volume));
}

bool SdlAudio::musicStillSounding() const {
    // Without a device a track counts as sounding until it is stopped, as in the base class.
    return !deviceOpen() || Mix_PlayingMusic() != 0;
}

// ---- effects ----

bool SdlAudio::startEffect(int id, const std::string& file, bool loop) {
    if (!ready())
        return true;  // recorded only
    Mix_Chunk* chunk = sound(file);
    if (!chunk)
        return false;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With 32 channels busy, the mixer gets 64 and the play is tried once more; at 256 the effect
    // is given up.
    if (ch < 0 && static_cast<int>(channelOwner_.size()) < kMaxChannels) {
        channelOwner_.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2)), 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0) {
        logError("audio: no free channel for " + file);
        return false;
    }
    // Set per channel because newly allocated ones start at the mixer's full volume.
    Mix_Volume(ch, mixVolume(effectsVolume()));
    // Overwrites the id of the sound that ended here, so a late stop of that id cannot cut this
    // one.
    channelOwner_[static_cast<std::size_t>(ch)] = id;
    return true;
}

void SdlAudio::haltEffect(int id) {
    // Id 0 must not reach the loop, where it would match every unowned channel.
    if (!deviceOpen() || id <= 0)
        return;
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
        if (channelOwner_[static_cast<std::size_t>(ch)] == id) {
            Mix_HaltChannel(ch);
            channelOwner_[static_cast<std::size_t>(ch)] = 0;
        }
    }
}

void SdlAudio::haltAllEffects() {
    if (deviceOpen())
        Mix_HaltChannel(-1);
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
}

void SdlAudio::pauseEffectsOutput() {
    if (deviceOpen())
        Mix_Pause(-1);
}

void SdlAudio::resumeEffectsOutput() {
    if (deviceOpen())
        Mix_Resume(-1);
}

void SdlAudio::applyEffectsVolume(float volume) {
    if (deviceOpen())
        Mix_Volume(-1, mixVolume(volume));
}

}  // namespace engine
