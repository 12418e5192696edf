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

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Decodes the next frame; false at the end of the stream (or on an error, logged).
    bool nextFrame();
    // The last decoded frame: RGBA rows, top first, and its time in seconds.
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    [[nodiscard]] double frameTime() const { return frameTime_; }
    bool rewind();

private:
    explicit VideoDecoder(std::unique_ptr<VideoStream> stream);
    std::unique_ptr<VideoStream> stream_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    double frameTime_ = -1;
};

}  // namespace engine
