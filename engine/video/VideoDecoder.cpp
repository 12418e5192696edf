/*
 * Finds and loads the video module at run time and wraps the stream it opens. open() is the only
 * way to get a decoder, so stream_ is never null in the forwarding methods. nextFrame() fills the
 * pixels and times that the accessors return.
 */
#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/video/VideoStream.h"

#ifndef PIM_MODULE_DIR
// When the build leaves this empty, loadModule() skips it and looks only beside the program.
#define PIM_MODULE_DIR ""
#endif

namespace engine {
namespace {

void logLine(const char* line) {
    logError(line);
}

// The module where the build put it, else beside the running program.
OpenVideoStreamFn loadModule() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    std::string reason = "not found";
    for (const fs::path& dir : {fs::path(PIM_MODULE_DIR), self.parent_path()}) {
        const fs::path file = dir / kVideoModuleName;
        if (dir.empty() || !fs::is_regular_file(file, ec))
            continue;
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a clip;
        // RTLD_LOCAL keeps the module's symbols from resolving those of libraries loaded later.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* entry = handle ? dlsym(handle, kOpenVideoStreamSymbol) : nullptr;
        if (entry)
            return reinterpret_cast<OpenVideoStreamFn>(entry);
        // Covers a failed dlopen as well as a missing symbol; the last directory tried gives the
        // logged reason.
        reason = dlerror();
    }
    logError(std::string("video module cannot be loaded (") + kVideoModuleName + "): " + reason);
    return nullptr;
}

// Loaded once for the process and never unloaded: streams it made may still be alive.
OpenVideoStreamFn videoModule() {
    // A failed load is remembered too, so later clips fail without another search.
    static const OpenVideoStreamFn open = loadModule();
    return open;
}

}  // namespace

VideoDecoder::VideoDecoder(std::unique_ptr<VideoStream> stream) : stream_(std::move(stream)) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    const OpenVideoStreamFn openStream = videoModule();
    if (!openStream) {
        logError("video cannot be decoded: " + path);
        return nullptr;
    }
    // The stream is owned from here on and is destroyed through its virtual destructor.
    std::unique_ptr<VideoStream> stream(openStream(path.c_str(), logLine));
    if (!stream)
        return nullptr;
    // The constructor is private, so std::make_unique cannot be used.
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(stream)));
}

int VideoDecoder::clipWidth() const {
    return stream_->clipWidth();
}

int VideoDecoder::clipHeight() const {
    return stream_->clipHeight();
}

int VideoDecoder::width() const {
    return stream_->width();
}

int VideoDecoder::height() const {
    return stream_->height();
}

void VideoDecoder::setOutputSize(int width, int height) {
    stream_->setOutputSize(width, height);
}

double VideoDecoder::length() const {
    return stream_->length();
}

bool VideoDecoder::nextFrame() {
    return stream_->nextFrame(pixels_, frameTime_, frameDuration_);
}

bool VideoDecoder::rewind() {
    if (!stream_->rewind())
        return false;
    // Back to the values held before any frame was decoded; the pixels of the last frame stay
    // until the next nextFrame().
    frameTime_ = -1;
    frameDuration_ = 0;
    return true;
}

}  // namespace engine
