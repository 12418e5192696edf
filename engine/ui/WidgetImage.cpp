/*
 * Loads one frame from a file or the sprite frame cache, draws it stretched or nine-sliced, and
 * derives a grey copy on demand. load() sets the frame that the other methods test through
 * loaded(), and grey() keeps its result in grey_ until the next load().
 */
#include "engine/ui/WidgetImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace engine {

bool WidgetImage::load(const std::string& name, TextureResType type) {
    // Both go first, so a failed load leaves the image empty and grey() cannot return a copy of
    // the previous picture.
    frame_.reset();
    grey_.reset();
    if (name.empty())
        return true;
    if (type == TextureResType::PLIST) {
        frame_ = SpriteFrameCache::instance().getSpriteFrameByName(name);
        if (!frame_)
            logError("sprite frame not found: " + name);
    } else if (auto t = TextureCache::instance().addImage(name)) {
        frame_ = SpriteFrame::ofTexture(std::move(t));
    }
    return frame_ != nullptr;
}

void WidgetImage::draw(Renderer& renderer, const Affine& world, const Rect& local, Color4B color, bool scale9,
                       const Rect& capInsets) const {
    if (!loaded() || color.a == 0 || local.size.width <= 0 || local.size.height <= 0)
        return;
    if (scale9) {
        drawNineSlice(renderer, world, *frame_, capInsets, local, color);
        return;
    }
    // A trimmed frame sits inside its untrimmed size; the whole is stretched over `local`.
    const Size full = frame_->originalSize;
    const Rect& r = frame_->rect;
    // An original size of zero keeps the scale at 1 instead of dividing by zero.
    const float sx = full.width > 0 ? local.size.width / full.width : 1;
    const float sy = full.height > 0 ? local.size.height / full.height : 1;
    // The offset is measured from the centre. An 80 × 40 rect in a 100 × 60 original with offset
    // (5, 0) starts at (15, 10); over a 200 × 60 `local` at the origin it lands at (30, 10), 160 ×
    // 40 in size.
    const float x = (full.width - r.size.width) / 2 + frame_->offset.x;
    const float y = (full.height - r.size.height) / 2 + frame_->offset.y;
    drawTexturedRect(
        renderer, world, *frame_->texture, r,
        Rect(local.minX() + x * sx, local.minY() + y * sy, r.size.width * sx, r.size.height * sy), color);
}

WidgetImage WidgetImage::grey() const {
    WidgetImage out;
    if (!loaded())
        return out;
    if (!grey_) {
        // The plain frame is stored first, so any failure below leaves it as the result and the
        // file is not read again on the next call.
        grey_ = frame_;
        auto data = FileUtils::instance().getDataFromFile(frame_->texture->name());
        // The stream reads from `data` without copying it, so `data` has to outlive the decoding.
        // The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
        SDL_RWops* rw = data ? SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())) : nullptr;
        SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
        // RGBA32 puts the bytes in the order R, G, B, A on any machine, which the loop below
        // depends on; alpha stays as it is.
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        if (rgba) {
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are `pitch` bytes apart, which may be more than 4 × width.
                auto* row =
                    static_cast<std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    std::uint8_t* p = row + 4 * x;
                    // The weights add up to 1000, so white stays 255, while pure red gives 255 *
                    // 299 / 1000 = 76.
                    const auto lum = static_cast<std::uint8_t>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
                    p[0] = p[1] = p[2] = lum;
                }
            }
            SDL_UnlockSurface(rgba);
            if (auto t = Texture::fromSurface(rgba, frame_->texture->name() + "#grey")) {
                // The whole texture was greyed, so the copied rect, offset and original size still
                // cut out the same picture.
                auto f = std::make_shared<SpriteFrame>(*frame_);
                f->texture = std::move(t);
                grey_ = std::move(f);
            }
            SDL_FreeSurface(rgba);
        }
    }
    out.frame_ = grey_;
    return out;
}

}  // namespace engine
