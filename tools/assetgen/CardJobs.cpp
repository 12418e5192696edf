// The four forms of every card: still picture, test face, small card and animated card. They share
// one picture of the word.
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Armature.h"
#include "tools/assetgen/Drawings.h"

namespace {

constexpr int kCardW = 280, kCardH = 380;  // fits the fan carousel's seats (scale 0.7 to 0.9)
constexpr int kPicture = 230;
constexpr int kTestW = 200, kTestH = 260;    // four in a row, 230 apart, growing to 1.1 when pressed
constexpr int kSmallW = 160, kSmallH = 200;  // above the study panel

const Color kWhite = Color::hex(0xffffff);

// The card without its picture: coloured frame, white window, word banner.
Canvas cardFrame(const Context& ctx, int house, const std::string& word, int w, int h, float scale,
                 bool withWord) {
    Color c = art::houseColor(house);
    float W = static_cast<float>(w), H = static_cast<float>(h), m = 14 * scale;
    Canvas k(w, h);
    k.roundRect(0, 0, W, H, 32 * scale, Paint::vertical(c.lighter(0.25f), c.darker(0.08f), 0, H));
    k.roundRectRing(3 * scale, 3 * scale, W - 6 * scale, H - 6 * scale, 29 * scale, 3 * scale,
                    kWhite.withAlpha(0.7f));
    float bannerH = withWord ? 68 * scale : 0;
    float winH = H - 2 * m - (withWord ? bannerH + m * 0.85f : 0);
    k.roundRect(m, m, W - 2 * m, winH, 24 * scale,
                Paint::radial(kWhite, c.lighter(0.85f), W / 2, m + winH / 2, W * 0.6f));
    // Little stars in the frame's corners.
    k.star(m + 4 * scale, m + 4 * scale, 9 * scale, 5, 0.45f, Color::hex(0xffe082));
    k.star(W - m - 4 * scale, m + 4 * scale, 7 * scale, 5, 0.45f, Color::hex(0xffffff, 0.9f));
    if (withWord) {
        float by = H - m - bannerH;
        k.roundRect(m, by, W - 2 * m, bannerH, 22 * scale, kWhite);
        int size =
            ctx.fonts->fitSize(word, static_cast<int>(54 * scale), static_cast<int>(W - 2 * m - 20 * scale));
        SurfacePtr t = ctx.fonts->text(word, size, c.darker(0.45f));
        if (t) {
            k.blit(t.get(), W / 2 - t->w / 2.0f, by + bannerH / 2 - t->h / 2.0f - 2 * scale,
                   static_cast<float>(t->w), static_cast<float>(t->h));
        }
    }
    return k;
}

float pictureCentreY(int h, float scale, bool withWord) {
    float m = 14 * scale, bannerH = withWord ? 68 * scale : 0;
    float winH = h - 2 * m - (withWord ? bannerH + m * 0.85f : 0);
    return m + winH / 2;
}

bool makeCard(const Context& ctx, int house, int card) {
    const auto& row = wordRow(house, card);
    std::string word = row.value("word", std::string());
    SurfacePtr pic = art::cardPicture(ctx, house, card, kPicture);
    bool ok = true;

    // Still card.
    Canvas still = cardFrame(ctx, house, word, kCardW, kCardH, 1.0f, true);
    float py = pictureCentreY(kCardH, 1.0f, true);
    still.blitFit(pic.get(), kCardW / 2.0f, py, kPicture, kPicture);
    ok &= ctx.save(still, AssetNames::cardImage(house, card));

    // Animated card: the frame and the picture as two bones; the picture bobs and sways.
    ArmatureDesc a{AssetNames::cardArmature(house, card), {}, {}};
    Canvas frame = cardFrame(ctx, house, word, kCardW, kCardH, 1.0f, true);
    a.bone("frame", frame.release());
    a.bone("picture", copySurface(pic.get()), 0, kCardH / 2.0f - py);
    auto& m = a.movement(std::string(AssetNames::kMovement), 96, true);
    m.key("picture", {.fi = 0})
        .key("picture", {.fi = 24, .y = 8, .cX = 1.06f, .cY = 1.06f, .rot = -0.06f})
        .key("picture", {.fi = 48})
        .key("picture", {.fi = 72, .y = 8, .cX = 1.06f, .cY = 1.06f, .rot = 0.06f})
        .key("picture", {.fi = 96});
    ok &= writeArmature(a, ctx.folder("moviecard"));

    // Test face: the picture alone, so that the child matches the word to it.
    float ts = kTestW / static_cast<float>(kCardW);
    Canvas face = cardFrame(ctx, house, word, kTestW, kTestH, ts * 1.1f, false);
    face.blitFit(pic.get(), kTestW / 2.0f, pictureCentreY(kTestH, ts * 1.1f, false), kTestW * 0.86f,
                 kTestW * 0.86f);
    ok &= ctx.save(face, AssetNames::testCardImage(house, card));

    // Small card above the letters.
    float ss = kSmallW / static_cast<float>(kCardW);
    Canvas small = cardFrame(ctx, house, word, kSmallW, kSmallH, ss * 1.15f, true);
    float sp = pictureCentreY(kSmallH, ss * 1.15f, true);
    float room = kSmallH - 2 * 14 * ss * 1.15f - 68 * ss * 1.15f - 14 * ss;
    small.blitFit(pic.get(), kSmallW / 2.0f, sp, room, room);
    ok &= ctx.save(small, AssetNames::smallCardImage(row.value("card_id", cardIdFor(house, card))));
    return ok;
}

bool makeTestBack(const Context& ctx) {
    Canvas k(kTestW, kTestH);
    float W = kTestW, H = kTestH;
    Color c = Color::hex(0x5c6bc0);
    k.roundRect(0, 0, W, H, 26, Paint::vertical(c.lighter(0.2f), c.darker(0.1f), 0, H));
    k.roundRectRing(10, 10, W - 20, H - 20, 18, 4, kWhite.withAlpha(0.85f));
    for (int i = 0; i < 9; ++i) {
        float x = 30 + (i % 3) * 70, y = 40 + (i / 3) * 90;
        k.star(x, y, 10, 5, 0.45f, kWhite.withAlpha(0.25f));
    }
    k.circle(W / 2, H / 2, 52, Color::hex(0xffca28));
    k.ring(W / 2, H / 2, 52, 5, kWhite);
    SurfacePtr q = ctx.fonts->text("?", 76, kWhite, 4, Color::hex(0xf57c00));
    k.blitFit(q.get(), W / 2, H / 2 - 2, 90, 90);
    return ctx.save(k, AssetNames::testCardBack());
}

// The veil over a card not yet learnt, the size of the still card: a light veil, so that the
// picture still reads and calls the child, and a question-mark sticker in its top-right corner.
bool makeQuestionMark(const Context& ctx) {
    Canvas k(kCardW, kCardH);
    k.roundRect(0, 0, kCardW, kCardH, 32, Color::hex(0xffffff, 0.4f));
    const float x = kCardW - 50.0f, y = 52, r = 40;
    k.circle(x, y + 3, r + 3, Color::hex(0x000000, 0.18f));
    k.circle(x, y, r + 3, Color::hex(0xef6c00));
    k.circle(x, y, r, Paint::vertical(Color::hex(0xffca28), Color::hex(0xff9800), y - r, y + r));
    k.ring(x, y, r, 4, kWhite);
    SurfacePtr q = ctx.fonts->text("?", 60, kWhite, 4, Color::hex(0xe65100));
    k.blitFit(q.get(), x, y - 2, 64, 64);
    return ctx.save(k, "image/wenhao.png");
}

}  // namespace

void addCardJobs(Jobs& jobs) {
    for (int h = 1; h <= kHouseCount; ++h) {
        for (int c = 1; c <= kCardsPerHouse; ++c) {
            jobs.push_back({"card " + AssetNames::cardKey(h, c),
                            [h, c](const Context& ctx) { return makeCard(ctx, h, c); }});
        }
    }
    jobs.push_back({"card back", makeTestBack});
    jobs.push_back({"card question mark", makeQuestionMark});
}
