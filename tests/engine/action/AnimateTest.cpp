// Frame animation on sprites.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Cuts a 64 by 16 strip into four frames and shows the last one on a sprite. Starting on frame 3
// makes it easy to tell the sprite's own frame from those the animations put on it.
class AnimateTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        auto texture = Texture::fromSurface(s, "strip");
        // The texture has been made from the surface by now, and the surface is still ours to
        // free.
        SDL_FreeSurface(s);
        ASSERT_NE(texture, nullptr);
        for (int i = 0; i < 4; ++i) {
            auto f = std::make_shared<SpriteFrame>();
            f->texture = texture;
            f->rect = Rect(16.f * i, 0, 16, 16);
            f->originalSize = Size(16, 16);
            f->name = "f" + std::to_string(i) + ".png";
            // Registered by name for animations that look frames up, and kept in the vector so
            // that shown() can compare pointers.
            SpriteFrameCache::instance().addSpriteFrame(f, f->name);
            frames.push_back(f);
        }
        sprite = scene().addChild(Sprite::createWithSpriteFrame(frames[3]));
    }
    // Which of the frames the sprite shows.
    [[nodiscard]] int shown() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->getSpriteFrame() == frames[i])
                return static_cast<int>(i);
        return -1;
    }

    std::vector<std::shared_ptr<SpriteFrame>> frames;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, FramesChangeAtTheirTicksAndTheLastStays) {
    // 0.3 s for each frame is 18 ticks: the changes fall on ticks 18 and 36, and the animation
    // ends at 54 with its last frame still showing.
    auto animation = Animation::createWithFrameNames({"f0.png", "f1.png", "f2.png"}, 0.3f);
    sprite->runAction(Animate::create(animation));
    const std::vector<std::pair<int, int>> expected = {{1, 0},  {17, 0}, {18, 1}, {35, 1},
                                                       {36, 2}, {54, 2}, {80, 2}};
    int now = 0;
    for (const auto& [tick, frame] : expected) {
        // The table holds ticks since the start in rising order, so just the difference is run.
        ticks(tick - now);
        now = tick;
        EXPECT_EQ(shown(), frame) << "after " << tick << " ticks";
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsAndRestoresTheOriginalFrame) {
    auto animation = Animation::create({frames[0], frames[1]}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    // Two frames of 0.1 s, played twice. The frame changes every 6 ticks, and at tick 24 the
    // sprite's own frame 3 returns.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    sprite->runAction(Animate::create(animation));
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {6, 1}, {12, 0}, {18, 1}, {23, 1}, {24, 3}};
    int now = 0;
    for (const auto& [tick, frame] : expected) {
        ticks(tick - now);
        now = tick;
        EXPECT_EQ(shown(), frame) << "after " << tick << " ticks";
    }

    // Stopped half-way, the sprite gets its own frame back too.
    sprite->runAction(RepeatForever::create(Animate::create(animation)));
    // Seven ticks are just past the first change at 6, so the second frame is showing when the
    // action is stopped.
    ticks(7);
    EXPECT_EQ(shown(), 1);
    sprite->stopAllActions();
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, MissingFramesAndPlainNodesLogAndGoOn) {
    std::vector<std::string> errors;
    auto previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    auto animation = Animation::createWithFrameNames({"f3.png", "missing.png", "f0.png"}, 0.1f);
    // The unknown name is left out and the other two frames remain, which take 0.2 s or 12 ticks.
    ASSERT_EQ(animation->getFrames().size(), 2u);
    Node* plain = addNode();
    bool after = false;
    plain->runAction(Sequence::create(Animate::create(animation), CallFunc::create([&] { after = true; })));
    sprite->runAction(Animate::create(Animation::create({}, 0.1f)));
    ticks(12);
    // The sink writes to a local vector, so the former one is put back before that goes out of
    // scope.
    setLogSink(previous);
    EXPECT_TRUE(after) << "the animation still takes its time on a plain node";
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
