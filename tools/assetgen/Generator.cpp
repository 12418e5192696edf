/*
 * Turns resource names into paths under the context's folders and writes surfaces there as PNG
 * files.
 */
#include "tools/assetgen/Generator.h"

#include <SDL2/SDL_image.h>

#include <cstdio>

std::string Context::path(const std::string& name) const {
    std::filesystem::path p = root / name;
    std::error_code ec;
    // The error code keeps a failure from throwing; it shows up later, when the file is written.
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

std::string Context::folder(const std::string& name) const {
    std::filesystem::path p = root / name;
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p.string();
}

std::string Context::scratch(const std::string& name) const {
    std::string flat = name;
    for (char& c : flat) {
        if (c == '/') {
            // Slashes are flattened so that the file lies directly in temp and needs no subfolder:
            // "a/b" becomes "a_b".
            c = '_';
        }
    }
    return (temp / flat).string();
}

bool Context::save(const Canvas& c, const std::string& name) const {
    return save(c.surface(), name);
}

bool Context::save(SDL_Surface* s, const std::string& name) const {
    if (!s || IMG_SavePNG(s, path(name).c_str()) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", name.c_str(), IMG_GetError());
        return false;
    }
    return true;
}
