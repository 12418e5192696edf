#pragma once
// A rectangle of a texture, with the untrimmed size it stands for.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace engine {

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;          // pixels in the texture, top-left origin
    Size originalSize;  // untrimmed size in pixels
    Vec2 offset;        // trim offset in pixels
    std::string name;

    // The whole texture as one frame.
    static std::shared_ptr<SpriteFrame> ofTexture(std::shared_ptr<Texture> texture);
};

}  // namespace engine
