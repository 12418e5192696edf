#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/base/Log.h"

namespace engine {

struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::string path;
    int stream = -1;
    double timeBase = 0;
    bool draining = false;
    std::int64_t decoded = 0;
    std::int64_t expected = 0;  // from the container, 0 when it does not say

    ~Impl() {
        if (sws)
            sws_freeContext(sws);
        if (frame)
            av_frame_free(&frame);
        if (packet)
            av_packet_free(&packet);
        if (codec)
            avcodec_free_context(&codec);
        if (format)
            avformat_close_input(&format);
    }

    // The next decoded picture into `frame`; false at the end or on an error (logged).
    bool receive() {
        for (;;) {
            int r = avcodec_receive_frame(codec, frame);
            if (r == 0) {
                ++decoded;
                return true;
            }
            if (r == AVERROR_EOF)
                return ended();
            if (r != AVERROR(EAGAIN)) {
                logError("video decoding failed");
                return false;
            }
            if (draining)
                return ended();
            r = av_read_frame(format, packet);
            if (r < 0) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
    }

    // A cut file reads like a short one; only the container's frame count tells them apart.
    bool ended() {
        if (expected > 0 && decoded < expected) {
            logError("video is cut short (" + std::to_string(decoded) + " of " + std::to_string(expected) +
                     " frames): " + path);
            expected = 0;
        }
        return false;
    }
};

namespace {

bool sizeUsable(int width, int height) {
    return width > 0 && height > 0 && av_image_check_size(width, height, 0, nullptr) == 0;
}

// A damaged stream may open with an unknown pixel format, which the scaler aborts on.
bool formatUsable(int format) {
    const auto f = static_cast<AVPixelFormat>(format);
    return f != AV_PIX_FMT_NONE && sws_isSupportedInput(f) > 0;
}

}  // namespace

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    auto d = std::unique_ptr<VideoDecoder>(new VideoDecoder());
    d->impl_ = std::make_unique<Impl>();
    Impl& m = *d->impl_;
    if (avformat_open_input(&m.format, path.c_str(), nullptr, nullptr) < 0) {
        logError("video not readable: " + path);
        return nullptr;
    }
    if (avformat_find_stream_info(m.format, nullptr) < 0) {
        logError("video has no stream information: " + path);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    m.stream = av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m.stream < 0 || !codec) {
        logError("video has no video stream: " + path);
        return nullptr;
    }
    AVStream* st = m.format->streams[m.stream];
    m.codec = avcodec_alloc_context3(codec);
    if (!m.codec || avcodec_parameters_to_context(m.codec, st->codecpar) < 0) {
        logError("video codec cannot be opened: " + path);
        return nullptr;
    }
    // One thread keeps decoding deterministic and cheap for the small clips the game plays.
    m.codec->thread_count = 1;
    if (avcodec_open2(m.codec, codec, nullptr) < 0) {
        logError("video codec cannot be opened: " + path);
        return nullptr;
    }
    d->width_ = m.codec->width;
    d->height_ = m.codec->height;
    if (!sizeUsable(d->width_, d->height_)) {
        logError("video has no picture size: " + path);
        return nullptr;
    }
    if (!formatUsable(m.codec->pix_fmt)) {
        logError("video pixel format not supported: " + path);
        return nullptr;
    }
    m.timeBase = av_q2d(st->time_base);
    m.path = path;
    m.expected = st->nb_frames;
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    d->pixels_.assign(static_cast<size_t>(d->width_) * d->height_ * 4, 0);
    // Only a clip whose first picture decodes and converts counts as playable; it is handed out
    // by the first nextFrame().
    if (!m.frame || !m.packet || !m.receive() || !d->convert()) {
        logError("video has no playable first frame: " + path);
        return nullptr;
    }
    d->firstPending_ = true;
    return d;
}

bool VideoDecoder::convert() {
    Impl& m = *impl_;
    AVFrame* f = m.frame;
    if (!sizeUsable(f->width, f->height) || !formatUsable(f->format)) {
        av_frame_unref(f);
        logError("video frame has no usable picture");
        return false;
    }
    // Each picture is scaled to the size the clip opened with, whatever its own size or format.
    m.sws = sws_getCachedContext(m.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), width_,
                                 height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.sws) {
        av_frame_unref(f);
        logError("video frame cannot be converted");
        return false;
    }
    uint8_t* dst[1] = {pixels_.data()};
    int stride[1] = {width_ * 4};
    sws_scale(m.sws, f->data, f->linesize, 0, f->height, dst, stride);
    const int64_t pts = f->best_effort_timestamp;
    frameTime_ = pts == AV_NOPTS_VALUE ? frameTime_ + 1.0 / 25 : pts * m.timeBase;
    av_frame_unref(f);
    return true;
}

bool VideoDecoder::nextFrame() {
    if (firstPending_) {
        firstPending_ = false;
        return true;
    }
    return impl_->receive() && convert();
}

bool VideoDecoder::rewind() {
    Impl& m = *impl_;
    if (av_seek_frame(m.format, m.stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m.codec);
    m.draining = false;
    firstPending_ = false;
    m.decoded = 0;
    m.expected = m.format->streams[m.stream]->nb_frames;
    frameTime_ = -1;
    return true;
}

}  // namespace engine
