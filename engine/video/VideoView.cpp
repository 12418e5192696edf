/*
 * Plays a clip by adding up frame time and decoding until the picture matches it. play() opens the
 * decoder and shows the first frame, update() advances and uploads the newest frame to a streaming
 * texture, and draw() fits that texture into the content rectangle. draw() also records the size
 * the clip is seen at, which the next update() hands to the decoder. State changes queue events
 * that update() delivers, so a view that is not updated reports nothing.
 */
#include "engine/video/VideoView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoView::VideoView() {
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
}

VideoView::~VideoView() = default;

std::string VideoView::resolve(const std::string& name) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A file under the default root wins over the resource search; the result may be empty, which
    // play() treats as unplayable.
    if (!name.empty() && name.front() == '/')
        return name;
    const auto& files = FileUtils::instance();
    std::string underRoot = files.defaultRoot() + name;
    if (fs::is_regular_file(underRoot, ec))
        return underRoot;
    return files.fullPathForFilename(name);
}

void VideoView::setFileName(const std::string& name) {
    fileName_ = name;
    // Drops the old clip without an event; events already queued are still delivered.
    decoder_.reset();
    texture_.reset();
    frameReady_ = false;
    state_ = State::Idle;
    time_ = 0;
}

void VideoView::emit(Event e) {
    events_.push_back(e);
}

void VideoView::play() {
    if (state_ == State::Playing)
        return;
    // Only a pause keeps the position. From any other state the clip is opened anew and starts at
    // zero.
    if (state_ == State::Paused && decoder_) {
        state_ = State::Playing;
        emit(Event::Playing);
        return;
    }
    const std::string path = resolve(fileName_);
    decoder_ = path.empty() ? nullptr : VideoDecoder::open(path);
    if (!decoder_) {
        logError("video cannot be played: " + fileName_);
        state_ = State::Completed;
        emit(Event::Completed);
        return;
    }
    time_ = 0;
    endTime_ = -1;
    // A guess that stands until two frames have been decoded and their real distance is known.
    frameLength_ = 1.0 / 25;
    // The size needs the open decoder for the clip's dimensions, and has to be set before the
    // first nextFrame() so that this frame already comes at it.
    wantedSize_ = drawnPixelSize();
    decoder_->setOutputSize(wantedSize_.first, wantedSize_.second);
    texture_.reset();
    frameReady_ = decoder_->nextFrame();
    upload();
    state_ = State::Playing;
    emit(Event::Playing);
}

void VideoView::pause() {
    if (state_ != State::Playing)
        return;
    state_ = State::Paused;
    emit(Event::Paused);
}

void VideoView::stop() {
    if (state_ == State::Idle || state_ == State::Stopped)
        return;
    state_ = State::Stopped;
    // The texture is kept, so the last picture goes on being drawn after a stop.
    decoder_.reset();
    emit(Event::Stopped);
}

std::pair<int, int> VideoView::drawnPixelSize() const {
    const float clipW = static_cast<float>(decoder_->clipWidth());
    const float clipH = static_cast<float>(decoder_->clipHeight());
    const Size box = getContentSize();
    float w = box.width, h = box.height;
    if (keepAspect_ && w > 0 && h > 0) {
        // The smaller ratio fits the whole clip into the box, as draw() does with the texture.
        const float k = std::min(w / clipW, h / clipH);
        w = clipW * k;
        h = clipH * k;
    }
    const Affine world = nodeToWorldTransform();
    const bool haveTarget = Renderer::installed();
    const float perUnit = haveTarget ? Renderer::instance().pixelsPerUnit() : 1;
    // Without a renderer the clip's longer side stands in, so only the clip's own size bounds the
    // result.
    const float limit = haveTarget ? static_cast<float>(std::max(Renderer::instance().pixelWidth(),
                                                                 Renderer::instance().pixelHeight()))
                                   : std::max(clipW, clipH);
    // A view with no size yet gets the clip's own size, still bounded by the target.
    const float pw = w > 0 ? w * std::hypot(world.a, world.b) * perUnit : clipW;
    // The length of a transformed axis is its scale, so a rotated view asks for the same size as
    // an upright one.
    const float ph = h > 0 ? h * std::hypot(world.c, world.d) * perUnit : clipH;
    const auto bounded = [&](float v, float own) {
        // Rounded up, so 450.2 becomes 451; the caller below keeps each side at 1 or more.
        return static_cast<int>(std::ceil(std::min({v, limit, own})));
    };
    return {std::max(1, bounded(pw, clipW)), std::max(1, bounded(ph, clipH))};
}

std::pair<int, int> VideoView::frameSize() const {
    return texture_ ? std::pair{texture_->width(), texture_->height()} : std::pair{0, 0};
}

void VideoView::upload() {
    if (!decoder_ || !frameReady_)
        return;
    const int w = decoder_->width(), h = decoder_->height();
    // A buffer that does not match the reported size is left out, since updatePixels() is given w
    // * 4 bytes for each row.
    if (decoder_->pixels().size() != static_cast<size_t>(w) * h * 4)
        return;
    // The texture is reused from frame to frame and made again only when the decoder's output size
    // changes.
    if (!texture_ || texture_->width() != w || texture_->height() != h)
        texture_ = Texture::createStreaming(w, h, fileName_);
    if (texture_)
        texture_->updatePixels(decoder_->pixels().data(), w * 4);
}

// The last frame lasts as long as it says, else as long as the one before it, but never past the
// end the clip states; a clip of one frame so lasts its whole length.
double VideoView::lastFrameEnd(double shown) const {
    const double own = decoder_->frameDuration();
    const double length = decoder_->length();
    double end = shown + (own > 0 ? own : frameLength_);
    // For a frame shown at 2.0 with no duration of its own and a length of 2.5, the end is 2.5.
    // With its own 0.04 it is 2.04, or 2.02 if the clip states 2.02. A stated length at or before
    // 2.0 is ignored.
    if (length > shown && (own <= 0 || length < end))
        end = length;
    return end;
}

void VideoView::update(float dt) {
    if (state_ == State::Playing && decoder_) {
        time_ += dt;
        bool advanced = false;
        // A view drawn at another size since gets its next frames at that size.
        if (wantedSize_.first != decoder_->width() || wantedSize_.second != decoder_->height())
            decoder_->setOutputSize(wantedSize_.first, wantedSize_.second);
        // Show the last frame whose time has come; the clip ends when its last frame does.
        while (frameReady_ && decoder_->frameTime() + frameLength_ <= time_ + 1e-6) {
            // Taken before nextFrame() replaces the decoder's frame time; both the new spacing and
            // the end are measured from it.
            const double shown = decoder_->frameTime();
            if (!decoder_->nextFrame()) {
                endTime_ = lastFrameEnd(shown);
                break;
            }
            // Equal or falling frame times would give a spacing of zero or less; the floor keeps
            // it positive.
            frameLength_ = std::max(1e-3, decoder_->frameTime() - shown);
            advanced = true;
        }
        // A long step decodes several frames but uploads only the newest: at 25 frames a second, a
        // first step of 0.2 decodes five and uploads one.
        if (advanced)
            upload();
        if (endTime_ >= 0 && time_ + 1e-6 >= endTime_) {
            // The decoder and texture stay, so the last picture remains visible; play() then
            // starts over.
            frameReady_ = false;
            state_ = State::Completed;
            emit(Event::Completed);
        }
    }
    // Events go out after the step, one frame after their cause, never inside play() or pause().
    while (!events_.empty()) {
        const Event e = events_.front();
        // Removed before the call, so an event the listener causes by calling play() or stop() is
        // queued behind and goes out in this same loop.
        events_.pop_front();
        if (listener_)
            guarded([&] { listener_(this, e); });
    }
}

void VideoView::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (decoder_)
        wantedSize_ = drawnPixelSize();
    if (!texture_)
        return;
    const Size box = getContentSize();
    Rect dest(0, 0, box.width, box.height);
    if (keepAspect_ && box.width > 0 && box.height > 0) {
        // A 1600 × 900 texture in an 800 × 600 box gets k = 0.5, so it is drawn 800 × 450 with 75
        // units free above and below.
        const float k = std::min(box.width / texture_->width(), box.height / texture_->height());
        const float w = texture_->width() * k, h = texture_->height() * k;
        dest = Rect((box.width - w) / 2, (box.height - h) / 2, w, h);
    }
    const Rect all(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    drawTexturedRect(renderer, world, *texture_, all, dest, {color.r, color.g, color.b, opacity});
}

}  // namespace engine
