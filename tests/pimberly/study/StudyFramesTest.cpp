// Frames drawn for real with the generated resources: the celebration once its character has
// come in, and the result and learnt notices. Set PIM_STUDY_SHOTS to a folder to keep the PNGs.
#include <cstdlib>

#include "StudyFixture.h"
#include "engine/ui/Button.h"
#include "pimberly/view/dialog/Dialog.h"
#include "pimberly/view/rightdialog/RightDialog.h"

namespace {

class StudyFramesTest : public StudyFixture {
protected:
    void SetUp() override {
        StudyFixture::SetUp();
        if (!std::filesystem::exists(std::string(PIM_RES_DIR) + "/image/right/role1.png"))
            GTEST_SKIP() << "no generated resources in " << PIM_RES_DIR;
        auto files = std::make_unique<engine::FileUtils>();
        files->setDefaultRoot(std::filesystem::path(PIM_RES_DIR).parent_path().string() + "/");
        files->setSearchPaths({"res/"});
        engine::FileUtils::install(std::move(files));
        runScene();
    }
    // The frame as RGBA rows, top first; kept as NAME.png when PIM_STUDY_SHOTS is set.
    std::vector<std::uint8_t> draw(const std::string& name) {
        auto& r = engine::Renderer::instance();
        engine::Director::instance().drawScene(r);
        if (const char* dir = std::getenv("PIM_STUDY_SHOTS"))
            r.screenshot(std::string(dir) + "/" + name + ".png");
        return r.readPixels();
    }
    // Mean brightness of a screen rectangle given in design units from the bottom left.
    static double brightness(const std::vector<std::uint8_t>& px, int x0, int y0, int x1, int y1) {
        auto& r = engine::Renderer::instance();
        const float k = r.pixelsPerUnit();
        double sum = 0;
        long n = 0;
        for (int y = y0; y < y1; y += 4) {
            for (int x = x0; x < x1; x += 4) {
                const int px_ = static_cast<int>(x * k), py = r.pixelHeight() - 1 - static_cast<int>(y * k);
                const size_t at = (static_cast<size_t>(py) * r.pixelWidth() + px_) * 4;
                sum += (px[at] + px[at + 1] + px[at + 2]) / 3.0;
                ++n;
            }
        }
        return n ? sum / n : 0;
    }
};

TEST_F(StudyFramesTest, TheCelebrationBringsItsCharacterIntoTheDimmedCorner) {
    core::G().GFuncs->showWin(std::make_unique<pim::RightDialog>([] {}));
    advance(0.3f);
    const double before = brightness(draw("celebration_0_3"), 0, 0, 250, 250);
    advance(1.6f);
    const double after = brightness(draw("celebration_1_9"), 0, 0, 250, 250);
    EXPECT_GT(after, before + 20);
}

TEST_F(StudyFramesTest, TheNoticesDrawTheirFramesOverTheDimming) {
    core::G().GFuncs->showWin(std::make_unique<pim::Dialog>(pim::Dialog::Config{
        .num = 6, .mark = 1, .callback = [](int) {}, .rnums = 12, .wnums = 3, .tnums = 125}));
    ticks(2);
    const auto result = draw("result_form6");
    EXPECT_GT(brightness(result, 400, 300, 620, 460), brightness(result, 0, 0, 150, 150) + 50);
    engine::Director::instance().shutdown();
    runScene();
    core::G().GFuncs->showWin(std::make_unique<pim::Dialog>(pim::Dialog::Config{.num = 4, .mark = 13}));
    ticks(2);
    const auto learnt = draw("learnt_form4");
    EXPECT_GT(brightness(learnt, 400, 330, 620, 440), brightness(learnt, 0, 0, 150, 150) + 50);
}

}  // namespace
