// Cards whose word is one part of a larger picture ring that part in red: the ring must sit where
// the word is, on every picture of the card (card book and chooser, test face, study panel).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pimberly/config/AssetNames.h"
#include "tests/tools/ResPicture.h"

namespace {

using res_picture::load;
using res_picture::Picture;

// Where the red mark stands on the body part's yellow, as shares of the part's extent, y down.
struct Mark {
    float x = -1, y = -1;
};

Mark markOnBody(const SDL_Surface* s) {
    double rx = 0, ry = 0;
    int reds = 0, minX = s->w, maxX = -1, minY = s->h, maxY = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[3] < 200)
                continue;
            if (p[0] > 230 && p[1] < 90 && p[2] < 80) {
                rx += x, ry += y, ++reds;
            } else if (p[0] > 200 && p[1] > 140 && p[1] < 225 && p[2] < 90) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    if (reds == 0 || maxX <= minX || maxY <= minY)
        return {};
    return {static_cast<float>((rx / reds - minX) / (maxX - minX)),
            static_cast<float>((ry / reds - minY) / (maxY - minY))};
}

TEST(CardMark, HospitalMarksRingTheirWordsPlace) {
    struct Case {
        int card;
        const char* word;
        float minX, maxX, minY, maxY;  // where the mark's centre may lie on the part
    };
    const Case cases[] = {
        // The foot points right: the toes are its front end, down on the ground.
        {5, "toe", 0.70f, 1.0f, 0.70f, 1.0f},
        // The leg bends at its top left: the thigh lies across the top, the shin runs down.
        {11, "knee", 0.0f, 0.40f, 0.0f, 0.30f},
    };
    for (const Case& c : cases) {
        for (const std::string& name :
             {AssetNames::cardImage(9, c.card), AssetNames::testCardImage(9, c.card),
              AssetNames::smallCardImage(9000 + c.card)}) {
            Picture pic = load(name);
            ASSERT_TRUE(pic) << name;
            const Mark m = markOnBody(pic.get());
            EXPECT_TRUE(m.x >= c.minX && m.x <= c.maxX && m.y >= c.minY && m.y <= c.maxY)
                << c.word << " on " << name << ": the mark stands at " << m.x << ", " << m.y
                << " of the part";
        }
    }
}

}  // namespace
