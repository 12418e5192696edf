#pragma once
// A generated picture of res/ as RGBA pixels, for the tests that look at the art itself.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

namespace res_picture {

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null when the file is missing or does not decode.
inline Picture load(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(PIM_RES_DIR) / name;
    SDL_Surface* raw = IMG_Load(file.c_str());
    SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(raw);
    return {rgba, &SDL_FreeSurface};
}

}  // namespace res_picture
