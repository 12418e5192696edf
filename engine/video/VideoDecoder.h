#pragma once
// Decodes the video stream of a file frame by frame into RGBA pixels (no sound track), through
// the libav module that the first clip loads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoStream;

class VideoDecoder {
public:
    // nullptr, with a log line, unless the file opens with a video stream of usable size and
    // pixel format whose first picture decodes; that picture is the first nextFrame().
    static std::unique_ptr<VideoDecoder> open(const std::string& path);
    ~VideoDecoder();

    // The picture's own size as shown (turned as the clip says).
    [[nodiscard]] int clipWidth() const;
    [[nodiscard]] int clipHeight() const;
    // The size pixels() comes in: the clip's own, or less after setOutputSize().
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Frames decoded from now on are scaled to this size, never above the clip's own.
    void setOutputSize(int width, int height);
    // Seconds from the first frame to the end the container states; 0 when it states none.
    [[nodiscard]] double length() const;
    // Decodes the next frame; false at the end of the stream (or on an error, logged).
    bool nextFrame();
    // The last decoded frame: RGBA rows, top first, its time in seconds from the first frame and
    // its own duration (0 when the clip does not say).
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    [[nodiscard]] double frameTime() const { return frameTime_; }
    [[nodiscard]] double frameDuration() const { return frameDuration_; }
    bool rewind();

private:
    explicit VideoDecoder(std::unique_ptr<VideoStream> stream);
    std::unique_ptr<VideoStream> stream_;
    std::vector<std::uint8_t> pixels_;
    double frameTime_ = -1;
    double frameDuration_ = 0;
};

}  // namespace engine
