#pragma once
// One opened clip as a video backend hands it to VideoDecoder: frames in turn, as RGBA rows.
// The libav backend is a module loaded on the first clip (libpim_video_ffmpeg.so), so that the
// codec and protocol libraries it pulls in cost nothing to a run that plays no clip; this header
// is all the two sides share.
#include <cstdint>
#include <vector>

namespace engine {

class VideoStream {
public:
    virtual ~VideoStream() = default;
    // The picture's own size as it is shown: turned as the clip's display matrix says.
    [[nodiscard]] virtual int clipWidth() const = 0;
    [[nodiscard]] virtual int clipHeight() const = 0;
    // The size frames come out at: the clip's own until setOutputSize() (at least 1 × 1).
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    virtual void setOutputSize(int width, int height) = 0;
    // Seconds from the first frame to the end the container states; 0 when it states none.
    [[nodiscard]] virtual double length() const = 0;
    // The next picture into rgba (width × height × 4, top row first), its time in seconds from
    // the clip's first frame and its own duration (0 when the clip does not say); false at the
    // end of the stream or on an error (reported through the log function).
    virtual bool nextFrame(std::vector<std::uint8_t>& rgba, double& time, double& duration) = 0;
    virtual bool rewind() = 0;
};

// The module cannot reach the engine's log sink, so its lines come back through this.
using VideoLogFn = void (*)(const char* line);
// The module's one entry point: a stream whose first picture decodes, or nullptr (logged).
using OpenVideoStreamFn = VideoStream* (*)(const char* path, VideoLogFn log);
inline constexpr const char* kOpenVideoStreamSymbol = "pimOpenVideoStream";
inline constexpr const char* kVideoModuleName = "libpim_video_ffmpeg.so";

}  // namespace engine
