// Every generated asset loads through the engine the way the game loads it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/video/VideoDecoder.h"
#include "pimberly/config/AssetNames.h"

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string stem(const std::string& name) {
    return fs::path(name).stem().string();
}

// Each test gets its own engine services, with an offscreen renderer so that no window is needed.
class EngineLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Renderer::install(engine::Renderer::createOffscreen(64, 48));
        engine::Director::install(std::make_unique<engine::Director>());
        auto files = std::make_unique<engine::FileUtils>();
        // Asset names are relative to the resource folder, so it must be a search path before any
        // test loads by name.
        files->addSearchPath(PIM_RES_DIR);
        engine::FileUtils::install(std::move(files));
    }
    void TearDown() override {
        // The armature manager and the texture cache are reached through instance() in the tests
        // and reset here, so one test's data does not reach the next. The renderer and the file
        // utilities are reset after them.
        engine::Director::reset();
        engine::ArmatureDataManager::reset();
        engine::SpriteFrameCache::reset();
        engine::TextureCache::reset();
        engine::Renderer::reset();
        engine::FileUtils::reset();
    }
    static std::vector<std::string> namesEndingWith(const std::string& tail) {
        std::vector<std::string> out;
        for (const auto& n : AssetNames::allAssetNames())
            if (endsWith(n, tail))
                out.push_back(n);
        return out;
    }
};

TEST_F(EngineLoad, PicturesBecomeTextures) {
    auto names = namesEndingWith(".png");
    ASSERT_FALSE(names.empty());
    for (const auto& n : names) {
        EXPECT_NE(engine::TextureCache::instance().addImage(n), nullptr) << n;
        engine::TextureCache::instance().removeUnused();
    }
}

TEST_F(EngineLoad, ArmaturesRegisterAndBuildTheirBones) {
    auto names = namesEndingWith(".ExportJson");
    ASSERT_FALSE(names.empty());
    auto& manager = engine::ArmatureDataManager::instance();
    for (const auto& n : names) {
        // Registration must come first, as the armature is then created by name, the file's stem.
        ASSERT_TRUE(manager.addArmatureFileInfo(n)) << n;
        auto armature = engine::Armature::create(stem(n));
        EXPECT_TRUE(armature->hasData()) << n;
        EXPECT_GT(armature->getContentSize().width, 0) << n;
        manager.removeArmatureFileInfo(n);
    }
}

TEST_F(EngineLoad, ParticleFilesMakeSystems) {
    int particles = 0;
    for (const auto& n : namesEndingWith(".plist")) {
        // rfind from position 0 can match just at the start, so this keeps the names that begin
        // with ani/.
        if (n.rfind("ani/", 0) != 0)
            continue;
        auto system = engine::ParticleSystem::create(n);
        EXPECT_TRUE(system->hasData()) << n;
        ++particles;
    }
    EXPECT_GE(particles, 5);
}

TEST_F(EngineLoad, SoundsDecode) {
    // Set before the audio subsystem starts, which is when SDL picks its driver; the last argument
    // 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed to decode
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // SDL_mixer converts each sound to the open device's format, so the device must be open before
    // any chunk is loaded.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    int sounds = 0;
    for (const auto& n : AssetNames::allAssetNames()) {
        if (!endsWith(n, ".mp3") && !endsWith(n, ".wav"))
            continue;
        auto data = engine::FileUtils::instance().getDataFromFile(n);
        ASSERT_TRUE(data) << n;
        // The memory is not copied by the RWops, so data has to outlive the call; the final 1 has
        // the mixer close the RWops, also when loading fails.
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1);
        EXPECT_NE(chunk, nullptr) << n << ": " << Mix_GetError();
        if (chunk)
            Mix_FreeChunk(chunk);
        ++sounds;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_GT(sounds, 195);
}

TEST_F(EngineLoad, ClipsDecodeTheirFirstFrame) {
    for (const auto& n : namesEndingWith(".mp4")) {
        // The decoder is given a full path, where the other loaders take the asset name.
        auto decoder = engine::VideoDecoder::open(engine::FileUtils::instance().fullPathForFilename(n));
        ASSERT_NE(decoder, nullptr) << n;
        EXPECT_TRUE(decoder->nextFrame()) << n;
    }
}

}  // namespace
