// The libav video backend, built as a module of its own and loaded on the first clip.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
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

bool frameUsable(const AVFrame* f) {
    return sizeUsable(f->width, f->height) && formatUsable(f->format);
}

const int32_t* displayMatrix(const AVStream* st) {
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 29, 100)
    const AVPacketSideData* sd = av_packet_side_data_get(
        st->codecpar->coded_side_data, st->codecpar->nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
    return sd && sd->size >= 9 * sizeof(int32_t) ? reinterpret_cast<const int32_t*>(sd->data) : nullptr;
#else
    size_t size = 0;
    const uint8_t* data = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
    return data && size >= 9 * sizeof(int32_t) ? reinterpret_cast<const int32_t*>(data) : nullptr;
#endif
}

// The clockwise turn (0, 90, 180 or 270) that the display matrix asks for, as players show it;
// a clip turned by another angle is shown as stored.
int clockwiseTurn(const AVStream* st) {
    const int32_t* matrix = displayMatrix(st);
    if (!matrix)
        return 0;
    const double counterClockwise = av_display_rotation_get(matrix);
    if (!std::isfinite(counterClockwise))
        return 0;
    const long turn = ((-std::lround(counterClockwise)) % 360 + 360) % 360;
    return turn % 90 == 0 ? static_cast<int>(turn) : 0;
}

int64_t frameDuration(const AVFrame* f) {
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
    return f->duration;
#else
    return f->pkt_duration;
#endif
}

// A picture far larger than any screen is decoded at a half, quarter or eighth of its size where
// the codec can (JPEG's scaled DCT), so it never takes the memory of its full size.
constexpr int kLargestDecoded = 4096;
int lowresFor(const AVCodec* codec, int width, int height) {
    int lowres = 0;
    while (lowres < codec->max_lowres && (std::max(width, height) >> lowres) > kLargestDecoded)
        ++lowres;
    return lowres;
}

// Turns a w × h RGBA picture clockwise by `turn` degrees into `out`.
void turnPicture(const std::vector<std::uint8_t>& in, int w, int h, int turn,
                 std::vector<std::uint8_t>& out) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(in.data());
    auto* dst = reinterpret_cast<std::uint32_t*>(out.data());
    const int outW = turn == 180 ? w : h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = src[static_cast<size_t>(y) * w + x];
            if (turn == 90)
                dst[static_cast<size_t>(x) * outW + (h - 1 - y)] = p;
            else if (turn == 270)
                dst[static_cast<size_t>(w - 1 - x) * outW + y] = p;
            else
                dst[static_cast<size_t>(h - 1 - y) * outW + (w - 1 - x)] = p;
        }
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

    // Only a clip whose first picture decodes counts as playable; it is the first nextFrame(),
    // converted only then, at the output size asked for by that time.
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
        codec_->lowres = lowresFor(codec, codec_->width, codec_->height);
        if (avcodec_open2(codec_, codec, nullptr) < 0)
            return fail("video codec cannot be opened: ");
        if (!sizeUsable(codec_->width, codec_->height))
            return fail("video has no picture size: ");
        if (!formatUsable(codec_->pix_fmt))
            return fail("video pixel format not supported: ");
        turn_ = clockwiseTurn(st);
        const bool sideways = turn_ % 180 != 0;
        // The picture's own size, even where it is decoded smaller.
        const int ownWidth = st->codecpar->width > 0 ? st->codecpar->width : codec_->width;
        const int ownHeight = st->codecpar->height > 0 ? st->codecpar->height : codec_->height;
        clipWidth_ = sideways ? ownHeight : ownWidth;
        clipHeight_ = sideways ? ownWidth : ownHeight;
        width_ = clipWidth_;
        height_ = clipHeight_;
        timeBase_ = av_q2d(st->time_base);
        expected_ = st->nb_frames;
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!frame_ || !packet_ || !receive() || !frameUsable(frame_))
            return fail("video has no playable first frame: ");
        // The clip is timed from its first frame: streams from MPEG-TS or with an offset start late.
        const int64_t pts = frame_->best_effort_timestamp;
        origin_ = pts == AV_NOPTS_VALUE ? 0 : pts * timeBase_;
        length_ = std::max(0.0, statedEnd(st) - origin_);
        firstPending_ = true;
        return true;
    }

    [[nodiscard]] int clipWidth() const override { return clipWidth_; }
    [[nodiscard]] int clipHeight() const override { return clipHeight_; }
    [[nodiscard]] int width() const override { return width_; }
    [[nodiscard]] int height() const override { return height_; }
    // Never larger than the clip: a view drawing it larger scales it up itself.
    void setOutputSize(int width, int height) override {
        width_ = std::clamp(width, 1, clipWidth_);
        height_ = std::clamp(height, 1, clipHeight_);
    }
    [[nodiscard]] double length() const override { return length_; }

    bool nextFrame(std::vector<std::uint8_t>& rgba, double& time, double& duration) override {
        if (firstPending_)
            firstPending_ = false;
        else if (!receive())
            return false;
        return convert(rgba, time, duration);
    }

    bool rewind() override {
        const int64_t start = format_->streams[stream_]->start_time;
        if (av_seek_frame(format_, stream_, start == AV_NOPTS_VALUE ? 0 : start, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        avcodec_flush_buffers(codec_);
        av_frame_unref(frame_);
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

    // The end the stream states, else the container's, in seconds of the stream's clock; 0 if none.
    [[nodiscard]] double statedEnd(const AVStream* st) const {
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
            const int64_t start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
            return static_cast<double>(start + st->duration) * timeBase_;
        }
        if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
            // Matroska's Duration runs from its time 0, not from the first frame: a clip written
            // with an offset states its end there.
            const bool fromZero = std::string_view(format_->iformat->name).starts_with("matroska");
            const int64_t start = format_->start_time == AV_NOPTS_VALUE || fromZero ? 0 : format_->start_time;
            return static_cast<double>(start + format_->duration) / AV_TIME_BASE;
        }
        return 0;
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

    // Each picture is scaled straight to the output size, whatever its own size or format, and
    // turned as the clip asks.
    bool convert(std::vector<std::uint8_t>& rgba, double& time, double& duration) {
        AVFrame* f = frame_;
        const bool sideways = turn_ % 180 != 0;
        const int w = sideways ? height_ : width_, h = sideways ? width_ : height_;
        const bool usable = frameUsable(f);
        if (usable)
            sws_ = sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), w,
                                        h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!usable || !sws_) {
            av_frame_unref(f);
            log("video frame has no usable picture");
            return false;
        }
        const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
        std::vector<std::uint8_t>& target = turn_ == 0 ? rgba : turning_;
        target.resize(bytes);
        uint8_t* dst[1] = {target.data()};
        int stride[1] = {w * 4};
        sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, stride);
        if (turn_ != 0) {
            rgba.resize(bytes);
            turnPicture(turning_, w, h, turn_, rgba);
        }
        const int64_t pts = f->best_effort_timestamp;
        lastTime_ =
            pts == AV_NOPTS_VALUE ? (lastTime_ < 0 ? 0 : lastTime_ + 1.0 / 25) : pts * timeBase_ - origin_;
        time = lastTime_;
        duration = std::max<int64_t>(0, frameDuration(f)) * timeBase_;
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
    int turn_ = 0;  // clockwise degrees
    int clipWidth_ = 0;
    int clipHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    double timeBase_ = 0;
    double origin_ = 0;  // the first frame's time on the stream's clock
    double length_ = 0;
    double lastTime_ = -1;
    bool draining_ = false;
    std::int64_t decoded_ = 0;
    std::int64_t expected_ = 0;  // from the container, 0 when it does not say
    std::vector<std::uint8_t> turning_;
    bool firstPending_ = false;
};

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) engine::VideoStream* pimOpenVideoStream(
    const char* path, engine::VideoLogFn log) {
    auto stream = std::make_unique<engine::FfmpegStream>(path ? path : "", log);
    return stream->open() ? stream.release() : nullptr;
}
