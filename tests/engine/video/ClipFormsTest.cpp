// Clips as ffmpeg writes them in the forms the world sends: late first timestamps, one long frame,
// a display matrix that turns the picture, a picture far larger than the view that draws it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../scene/SceneFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoView.h"
#include "tests/support/Tools.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ClipFormsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(test::haveTool("ffmpeg")) << "ffmpeg is missing (scripts/packages.txt)";
        fs::create_directories(dir);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        fs::remove_all(dir);
    }
    // Runs ffmpeg with `args` writing `name` in the test's folder; its path.
    std::string ffmpeg(const std::string& name, const std::string& args) {
        const std::string out = (dir / name).string();
        EXPECT_TRUE(test::runShell("ffmpeg -loglevel error -y " + args + " '" + out + "'")) << args;
        return out;
    }
    // A view over the whole 1024 × 768 target playing `clip`; its events go to events.
    VideoView* playInView(const std::string& clip, Size size = {1024, 768}) {
        auto scene = Scene::create();
        VideoView* v = scene->addChild(VideoView::create());
        v->setContentSize(size);
        v->addEventListener(
            [this](VideoView*, VideoView::Event e) { events.push_back(static_cast<int>(e)); });
        Director::instance().runWithScene(std::move(scene));
        v->setFileName(clip);
        v->play();
        return v;
    }
    bool completed() const { return !events.empty() && events.back() == 3; }

    fs::path dir =
        fs::temp_directory_path() / ("clips-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<int> events;
};

// Each clip is one second of ten frames however late its first timestamp lies.
TEST_F(ClipFormsTest, ClipsAreTimedFromTheirFirstFrame) {
    const struct {
        const char* label;
        const char* name;
        const char* args;
    } clips[] = {
        {"MPEG-TS", "late.ts", "-c:v mpeg2video"},
        {"MP4 with a 20 s offset", "late.mp4", "-c:v mpeg4 -output_ts_offset 20"},
        {"Matroska with a 20 s offset", "late.mkv", "-c:v mpeg4 -output_ts_offset 20"},
        {"WebM with a 20 s offset", "late.webm", "-c:v libvpx -output_ts_offset 20"},
        {"MP4 from 0", "plain.mp4", "-c:v mpeg4"},
    };
    for (const auto& c : clips) {
        const std::string clip =
            ffmpeg(c.name, std::string("-f lavfi -i testsrc=size=64x48:rate=10 -t 1 ") + c.args);
        auto decoder = VideoDecoder::open(clip);
        ASSERT_TRUE(decoder) << c.label;
        ASSERT_TRUE(decoder->nextFrame()) << c.label;
        EXPECT_NEAR(decoder->frameTime(), 0, 1e-6) << c.label;
        EXPECT_NEAR(decoder->length(), 1, 0.05) << c.label;

        events.clear();
        playInView(clip);
        ticks(54);  // 0.9 s: the last frame shows
        EXPECT_FALSE(completed()) << c.label;
        ticks(9);  // 1.05 s
        EXPECT_TRUE(completed()) << c.label;
    }
}

// A clip of one picture shown for two seconds, as a slide or a title card is made.
TEST_F(ClipFormsTest, TheLastFrameLastsItsOwnDuration) {
    const std::string clip =
        ffmpeg("one.mp4", "-f lavfi -i color=c=red:size=64x48:rate=0.5 -frames:v 1 -c:v mpeg4");
    playInView(clip);
    ticks(114);  // 1.9 s
    EXPECT_FALSE(completed());
    ticks(12);  // 2.1 s
    EXPECT_TRUE(completed());
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Mean difference per channel of two RGBA pictures of one size.
double meanDifference(const std::vector<std::uint8_t>& a, const std::string& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(static_cast<std::uint8_t>(b[i])));
    return a.empty() ? 255 : sum / static_cast<double>(a.size());
}

// Phones store portrait video on its side with a display matrix; ffmpeg's own turned first
// frame is what the decoder must give.
TEST_F(ClipFormsTest, TurnedClipsShowAsPlayersShowThem) {
    const std::string plain =
        ffmpeg("plain.mp4", "-f lavfi -i testsrc=size=64x32:rate=10 -frames:v 2 -c:v mpeg4 -q:v 2");
    for (int rotate : {90, 180, 270}) {
        const std::string label = "rotate=" + std::to_string(rotate);
        const std::string turned =
            ffmpeg("turned" + std::to_string(rotate) + ".mp4",
                   "-i '" + plain + "' -c copy -metadata:s:v:0 rotate=" + std::to_string(rotate));
        const std::string expected = ffmpeg("turned" + std::to_string(rotate) + ".rgba",
                                            "-i '" + turned + "' -frames:v 1 -f rawvideo -pix_fmt rgba");
        auto decoder = VideoDecoder::open(turned);
        ASSERT_TRUE(decoder) << label;
        ASSERT_TRUE(decoder->nextFrame()) << label;
        const bool sideways = rotate != 180;
        EXPECT_EQ(decoder->width(), sideways ? 32 : 64) << label;
        EXPECT_EQ(decoder->height(), sideways ? 64 : 32) << label;
        const std::string want = readAll(expected);
        ASSERT_EQ(want.size(), decoder->pixels().size()) << label;
        EXPECT_LT(meanDifference(decoder->pixels(), want), 8) << label;
    }
}

// A 2048 × 2048 MJPEG picture in a small view: converted and held at the view's size, not its own.
TEST_F(ClipFormsTest, HugePicturesAreConvertedAtTheDrawnSize) {
    const std::string clip =
        ffmpeg("huge.avi", "-f lavfi -i color=c=blue:size=2048x2048:rate=2 -frames:v 2 -c:v mjpeg -q:v 31");
    const struct {
        const char* label;
        Size box;
        float scale;
        bool keepAspect;
        std::pair<int, int> expected;
    } cases[] = {
        {"stretched", {256, 192}, 1, false, {256, 192}},
        {"keeping its aspect", {256, 192}, 1, true, {192, 192}},
        {"scaled down", {256, 192}, 0.5f, false, {128, 96}},
        {"no size: the target's", {0, 0}, 1, false, {1024, 1024}},
    };
    for (const auto& c : cases) {
        auto scene = Scene::create();
        VideoView* v = scene->addChild(VideoView::create());
        v->setContentSize(c.box);
        v->setScale(c.scale);
        v->setKeepAspectRatioEnabled(c.keepAspect);
        Director::instance().runWithScene(std::move(scene));
        v->setFileName(clip);
        v->play();
        EXPECT_EQ(v->frameSize(), c.expected) << c.label;
        ticks(40);
        EXPECT_EQ(v->frameSize(), c.expected) << c.label;
    }
}

// The forms that once broke the scaler still play to their end when scaled and turned.
TEST_F(ClipFormsTest, OddFormsPlayScaledAndTurned) {
    const struct {
        const char* name;
        const char* args;
    } clips[] = {
        {"odd.mp4", "-f lavfi -i testsrc=size=33x17:rate=10 -t 0.3 -c:v libx264 -pix_fmt yuv444p"},
        {"ten.mkv", "-f lavfi -i testsrc=size=35x21:rate=10 -t 0.3 -c:v libx264 -pix_fmt yuv444p10le"},
        {"interlaced.mp4",
         "-f lavfi -i testsrc=size=64x48:rate=10 -t 0.3 -c:v libx264 -flags +ildct+ilme -x264opts tff=1"},
        {"odd.avi", "-f lavfi -i testsrc=size=31x15:rate=10 -t 0.3 -c:v mjpeg"},
    };
    for (const auto& c : clips) {
        const std::string made = ffmpeg(c.name, c.args);
        const std::string clip = ffmpeg(std::string("turned-") + c.name + ".mp4",
                                        "-i '" + made + "' -c copy -metadata:s:v:0 rotate=90");
        for (const std::string& path : {made, clip}) {
            auto decoder = VideoDecoder::open(path);
            ASSERT_TRUE(decoder) << path;
            decoder->setOutputSize(decoder->clipWidth() / 2 + 1, decoder->clipHeight() / 3 + 1);
            int frames = 0;
            while (decoder->nextFrame()) {
                ++frames;
                EXPECT_EQ(decoder->pixels().size(), size_t(decoder->width()) * decoder->height() * 4) << path;
            }
            EXPECT_EQ(frames, 3) << path;
        }
    }
}

}  // namespace

// A 12000 × 12000 MJPEG picture: decoded at a fraction of its size, so playing it takes a few
// megabytes, not the 216 MB of its full-size planes (checked as the process's peak, which ctest
// measures per test).
TEST_F(ClipFormsTest, PicturesFarLargerThanAnyScreenAreDecodedSmaller) {
    const std::string clip =
        ffmpeg("vast.avi", "-f lavfi -i color=c=blue:size=12000x12000:rate=1 -frames:v 1 -c:v mjpeg -q:v 31");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    auto decoder = VideoDecoder::open(clip);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->clipWidth(), 12000);
    EXPECT_EQ(decoder->clipHeight(), 12000);
    decoder->setOutputSize(1024, 768);
    ASSERT_TRUE(decoder->nextFrame());
    EXPECT_EQ(decoder->width(), 1024);
    EXPECT_EQ(decoder->pixels().size(), 1024u * 768 * 4);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB of peak memory";
}
