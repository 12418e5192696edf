// The quiz card's faces and flips.
#include <gtest/gtest.h>

#include "../spelling/SpellFixture.h"
#include "pimberly/entity/Cardx.h"

using pim::Cardx;

class CardxTest : public SpellFixture {
protected:
    // Writes the back and both pictures before the card is built. The card stands at (300, 300),
    // where the tests tap, and belongs to the scene.
    Cardx* makeCard(const std::string& key) {
        writePng("image/cardx/cardx_f.png", 200, 260);
        for (const char* k : {"1_1", "2_2"})
            writePng(AssetNames::testCardImage(k), 200, 260);
        auto* scene = runScene();
        auto card = std::make_unique<Cardx>(Cardx::Config{key, [this](Cardx*) { ++chosen; }});
        card->setPosition(300, 300);
        return scene->addChild(std::move(card));
    }
    int chosen = 0;
};

TEST_F(CardxTest, ANewPictureShowsAfterOneSecondAndCanBeChosenAfterOneAndAHalf) {
    Cardx* card = makeCard("1_1");
    tap(300, 300);
    EXPECT_EQ(chosen, 1);
    card->goAroundForNectCard("2_2");
    card->notClick = false;  // as the test panel does when a question comes in
    // The first quarter turn takes 0.5 s, so 0.45 s gives 0.45 / 0.5 × 90 = 81 degrees, with the
    // old picture still showing.
    advance(0.45f);
    EXPECT_EQ(card->shownKey(), "1_1");
    EXPECT_NEAR(card->getOrbitAngle(), 81, 2) << "edge-on at 0.5 s";
    advance(0.6f);
    EXPECT_EQ(card->shownKey(), "2_2");
    EXPECT_FLOAT_EQ(card->getOrbitAngle(), 0);
    tap(300, 300);
    EXPECT_EQ(chosen, 1) << "not yet choosable";
    // Brings the clock to about 1.58 s, past the 1.5 s limit.
    advance(0.5f);
    tap(300, 300);
    EXPECT_EQ(chosen, 2);
}

TEST_F(CardxTest, TheHintDuringAnIncomingFlipLeavesTheCardFaceDown) {
    Cardx* card = makeCard("1_1");
    card->goAround();
    advance(1.05f);
    ASSERT_FALSE(card->showsPicture());
    card->goAroundForNectCard("2_2");
    advance(0.2f);  // still showing the back, turning towards the new picture
    card->helpGoBackFace();
    // Long enough for the interrupted flip to have ended, so a picture still due would have shown
    // by now.
    advance(1.6f);
    EXPECT_FALSE(card->showsPicture());
    card->helpGoBackFace();  // face down already: nothing to turn
    EXPECT_FALSE(card->isFlipping());
}
