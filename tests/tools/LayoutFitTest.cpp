// Generated pictures and texts against the places the screens give them: what must be seen or
// tapped is not hidden, and what is laid out at fixed heights does not run into its neighbour.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Label.h"
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "pimberly/view/set/ParentsPage.h"
#include "tests/tools/ResPicture.h"

namespace {

using res_picture::load;
using res_picture::Picture;

// Opaque enough to be seen (and, on a button, to be aimed at); y counted from the top.
bool solid(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return false;
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return p[3] > 128;
}

// The celebration's arm is its only way out. It is anchored by its bottom-left corner at
// (width - 145, height / 2 - 165) of the bear, y up, drawn behind the bear, and swings 10° either
// way about that corner: at every point of the swing most of it must show beside the bear.
TEST(LayoutFit, CelebrationArmShowsBesideTheBearThroughoutItsSwing) {
    Picture bear = load("image/right/role1.png"), arm = load("image/right/role1_1.png");
    ASSERT_TRUE(bear && arm);
    const float pivotX = bear->w - 145.0f, pivotY = bear->h / 2.0f - 165;  // y up
    for (float degrees : {-10.0f, 0.0f, 10.0f}) {
        const float a = degrees * static_cast<float>(M_PI) / 180, c = std::cos(a), s = std::sin(a);
        int seen = 0, all = 0;
        for (int y = 0; y < arm->h; ++y) {
            for (int x = 0; x < arm->w; ++x) {
                if (!solid(arm.get(), x, y))
                    continue;
                ++all;
                // Arm point relative to its pivot, y up; clockwise turn by `degrees`.
                const float u = x + 0.5f, v = arm->h - y - 0.5f;
                const float bx = pivotX + u * c + v * s, by = pivotY - u * s + v * c;
                if (!solid(bear.get(), static_cast<int>(std::floor(bx)),
                           bear->h - 1 - static_cast<int>(std::floor(by))))
                    ++seen;
            }
        }
        ASSERT_GT(all, 0);
        EXPECT_GT(seen, all * 6 / 10) << "at " << degrees << "°: " << seen << " of " << all << " pixels show";
    }
}

// The guide bubble's words are centred 120 right of the middle of its 819 × 230 panel: the bear
// stands on the panel's left and the close button at 0.93 of its width.
TEST(LayoutFit, GuideWordsFitBetweenTheBearAndTheCloseButton) {
    for (int form : {1, 2}) {
        Picture words = load(AssetNames::guideText(form));
        ASSERT_TRUE(words) << form;
        EXPECT_LE(words->w, 2 * (0.93f * 819 - (819 / 2.0f + 120)) - 16) << form;
        EXPECT_LE(words->h, 230 - 40) << form;
    }
}

// The parents' page sets its entries at fixed heights: a header hangs from its height, a text or
// an attribution stands on it. Read top-down, no entry may reach into the one above it.
TEST(LayoutFit, ParentsPageEntriesKeepClearOfEachOther) {
    const auto& table = contentTable("pimberly.config.parentRead");
    ASSERT_TRUE(table.is_array());
    using Style = pim::ParentsPage::Style;
    for (bool android : {false, true}) {
        float belowOfPrevious = 1e9f;
        int previous = 0;
        const auto layout = pim::ParentsPage::layout(android);
        for (auto it = layout.rbegin(); it != layout.rend(); ++it) {  // entry 1 first
            const std::string text = table.at(static_cast<size_t>(it->index - 1)).value("text", "");
            const float height = engine::Label::create(text, "", it->style == Style::Header ? 26 : 18)
                                     ->getContentSize()
                                     .height;
            const float top = it->style == Style::Header ? it->y : it->y + height;
            const float bottom = it->style == Style::Header ? it->y - height : it->y;
            EXPECT_LE(top, belowOfPrevious) << "entry " << it->index << " reaches into entry " << previous
                                            << (android ? " on Android" : "");
            belowOfPrevious = bottom;
            previous = it->index;
        }
        EXPECT_GE(belowOfPrevious, 0) << "the last entry hangs below the item";
    }
}

}  // namespace
