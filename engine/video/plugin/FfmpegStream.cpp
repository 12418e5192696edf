// The libav video backend, built as a module of its own and loaded on the first clip.
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/video/VideoStream.h"

namespace engine {
namespace {

bool sizeUsable(int width, int height) {
    return width > 0 && height > 0 && av_image_check_size(width, height, 0, nullptr) == 0;
}

// A damaged stream may open with an unknown pixel format, which the scaler aborts on.
bool formatUsable(int format) {
    const auto f = static_cast<AVPixelFormat>(format);
    return f != AV_PIX_FMT_NONE && sws_isSupportedInput(f) > 0;
}

class FfmpegStream final : public VideoStream {
public:
    FfmpegStream(std::string path, VideoLogFn log) : path_(std::move(path)), log_(log) {}
    ~FfmpegStream() override {
        if (sws_)
            sws_freeContext(sws_);
        if (frame_)
            av_frame_free(&frame_);
        if (packet_)
            av_packet_free(&packet_);
        if (codec_)
            avcodec_free_context(&codec_);
        if (format_)
            avformat_close_input(&format_);
    }

    // Only a clip whose first picture decodes counts as playable; it is the first nextFrame().
    bool open() {
        if (avformat_open_input(&format_, path_.c_str(), nullptr, nullptr) < 0)
            return fail("video not readable: ");
        if (avformat_find_stream_info(format_, nullptr) < 0)
            return fail("video has no stream information: ");
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec)
            return fail("video has no video stream: ");
        AVStream* st = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(codec);
        if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0)
            return fail("video codec cannot be opened: ");
        // One thread keeps decoding deterministic and cheap for the small clips the game plays.
        codec_->thread_count = 1;
        if (avcodec_open2(codec_, codec, nullptr) < 0)
            return fail("video codec cannot be opened: ");
        width_ = codec_->width;
        height_ = codec_->height;
        if (!sizeUsable(width_, height_))
            return fail("video has no picture size: ");
        if (!formatUsable(codec_->pix_fmt))
            return fail("video pixel format not supported: ");
        timeBase_ = av_q2d(st->time_base);
        expected_ = st->nb_frames;
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        first_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        if (!frame_ || !packet_ || !receive() || !convert(first_, firstTime_))
            return fail("video has no playable first frame: ");
        firstPending_ = true;
        return true;
    }

    [[nodiscard]] int width() const override { return width_; }
    [[nodiscard]] int height() const override { return height_; }

    bool nextFrame(std::vector<std::uint8_t>& rgba, double& time) override {
        if (firstPending_) {
            firstPending_ = false;
            rgba.swap(first_);
            first_.clear();
            time = firstTime_;
            return true;
        }
        rgba.resize(static_cast<size_t>(width_) * height_ * 4);
        return receive() && convert(rgba, time);
    }

    bool rewind() override {
        if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        avcodec_flush_buffers(codec_);
        draining_ = false;
        firstPending_ = false;
        decoded_ = 0;
        lastTime_ = -1;
        expected_ = format_->streams[stream_]->nb_frames;
        return true;
    }

private:
    bool fail(const char* what) {
        log((what + path_).c_str());
        return false;
    }
    void log(const char* line) const {
        if (log_)
            log_(line);
    }

    // The next decoded picture into frame_; false at the end or on an error (logged).
    bool receive() {
        for (;;) {
            int r = avcodec_receive_frame(codec_, frame_);
            if (r == 0) {
                ++decoded_;
                return true;
            }
            if (r == AVERROR_EOF)
                return ended();
            if (r != AVERROR(EAGAIN)) {
                log("video decoding failed");
                return false;
            }
            if (draining_)
                return ended();
            r = av_read_frame(format_, packet_);
            if (r < 0) {
                draining_ = true;
                avcodec_send_packet(codec_, nullptr);
                continue;
            }
            if (packet_->stream_index == stream_)
                avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
        }
    }

    // A cut file reads like a short one; only the container's frame count tells them apart.
    bool ended() {
        if (expected_ > 0 && decoded_ < expected_) {
            log(("video is cut short (" + std::to_string(decoded_) + " of " + std::to_string(expected_) +
                 " frames): " + path_)
                    .c_str());
            expected_ = 0;
        }
        return false;
    }

    // Each picture is scaled to the size the clip opened with, whatever its own size or format.
    bool convert(std::vector<std::uint8_t>& rgba, double& time) {
        AVFrame* f = frame_;
        const bool usable = sizeUsable(f->width, f->height) && formatUsable(f->format);
        if (usable)
            sws_ =
                sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), width_,
                                     height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!usable || !sws_) {
            av_frame_unref(f);
            log("video frame has no usable picture");
            return false;
        }
        uint8_t* dst[1] = {rgba.data()};
        int stride[1] = {width_ * 4};
        sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, stride);
        const int64_t pts = f->best_effort_timestamp;
        lastTime_ = pts == AV_NOPTS_VALUE ? lastTime_ + 1.0 / 25 : pts * timeBase_;
        time = lastTime_;
        av_frame_unref(f);
        return true;
    }

    std::string path_;
    VideoLogFn log_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* sws_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double timeBase_ = 0;
    double lastTime_ = -1;
    bool draining_ = false;
    std::int64_t decoded_ = 0;
    std::int64_t expected_ = 0;  // from the container, 0 when it does not say
    std::vector<std::uint8_t> first_;
    double firstTime_ = 0;
    bool firstPending_ = false;
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) engine::VideoStream* pimOpenVideoStream(
    const char* path, engine::VideoLogFn log) {
    auto stream = std::make_unique<engine::FfmpegStream>(path ? path : "", log);
    return stream->open() ? stream.release() : nullptr;
}
