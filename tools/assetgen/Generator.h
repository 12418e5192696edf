#pragma once
// The asset generator's shared context and its list of jobs. Each job writes a few files of the
// res/ tree; jobs are independent, so they run on every core.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Fonts.h"

struct Context {
    std::filesystem::path root;  // the res/ folder
    std::filesystem::path temp;  // scratch files (speech before encoding)
    Fonts* fonts = nullptr;
    nlohmann::json art;  // cardArt.json: per word list, the gloss and picture of each card

    // Full path of a resource name; creates its folder.
    [[nodiscard]] std::string path(const std::string& name) const;
    // Full path of a resource folder ("ani"); creates it.
    [[nodiscard]] std::string folder(const std::string& name) const;
    // A scratch file path unique to the name.
    [[nodiscard]] std::string scratch(const std::string& name) const;
    // Saves a canvas under a resource name; false (and a message) when it fails.
    bool save(const Canvas& c, const std::string& name) const;
    bool save(SDL_Surface* s, const std::string& name) const;
};

struct Job {
    std::string name;
    std::function<bool(const Context&)> run;
};

using Jobs = std::vector<Job>;

void addCardJobs(Jobs& jobs);
void addLetterJobs(Jobs& jobs);
void addHouseJobs(Jobs& jobs);
void addMapJobs(Jobs& jobs);
void addUiJobs(Jobs& jobs);
void addAnimationJobs(Jobs& jobs);
void addSoundJobs(Jobs& jobs);
void addVideoJobs(Jobs& jobs);

// Writes the contact sheet of all cards found under root.
bool writeContactSheet(const std::filesystem::path& root, const std::string& out, Fonts& fonts);
