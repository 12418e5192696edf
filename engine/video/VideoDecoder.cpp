#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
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
    int stream = -1;
    double timeBase = 0;
    bool draining = false;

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
};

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
    // One thread keeps decoding deterministic and cheap for the small clips the game plays.
    m.codec->thread_count = 1;
    if (!m.codec || avcodec_parameters_to_context(m.codec, st->codecpar) < 0 ||
        avcodec_open2(m.codec, codec, nullptr) < 0) {
        logError("video codec cannot be opened: " + path);
        return nullptr;
    }
    m.timeBase = av_q2d(st->time_base);
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    d->width_ = m.codec->width;
    d->height_ = m.codec->height;
    if (d->width_ <= 0 || d->height_ <= 0) {
        logError("video has no picture size: " + path);
        return nullptr;
    }
    m.sws = sws_getContext(d->width_, d->height_, m.codec->pix_fmt, d->width_, d->height_, AV_PIX_FMT_RGBA,
                           SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.sws) {
        logError("video pixel format not supported: " + path);
        return nullptr;
    }
    d->pixels_.assign(static_cast<size_t>(d->width_) * d->height_ * 4, 0);
    return d;
}

bool VideoDecoder::nextFrame() {
    Impl& m = *impl_;
    for (;;) {
        int r = avcodec_receive_frame(m.codec, m.frame);
        if (r == 0) {
            uint8_t* dst[1] = {pixels_.data()};
            int stride[1] = {width_ * 4};
            sws_scale(m.sws, m.frame->data, m.frame->linesize, 0, height_, dst, stride);
            const int64_t pts = m.frame->best_effort_timestamp;
            frameTime_ = pts == AV_NOPTS_VALUE ? frameTime_ + 1.0 / 25 : pts * m.timeBase;
            av_frame_unref(m.frame);
            return true;
        }
        if (r == AVERROR_EOF)
            return false;
        if (r != AVERROR(EAGAIN)) {
            logError("video decoding failed");
            return false;
        }
        if (m.draining)
            return false;
        r = av_read_frame(m.format, m.packet);
        if (r < 0) {
            m.draining = true;
            avcodec_send_packet(m.codec, nullptr);
            continue;
        }
        if (m.packet->stream_index == m.stream)
            avcodec_send_packet(m.codec, m.packet);
        av_packet_unref(m.packet);
    }
}

bool VideoDecoder::rewind() {
    Impl& m = *impl_;
    if (av_seek_frame(m.format, m.stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m.codec);
    m.draining = false;
    frameTime_ = -1;
    return true;
}

}  // namespace engine
