// Per house: the study screen's background, the card book's preview, and the house-entry dialog's
// pictures; the map's house button is drawn by the same building.
#include <random>

#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Drawings.h"

namespace {

const Color kWhite = Color::hex(0xffffff);

// 1024 × 768: the screens stretch it to wider displays.
bool scene(const Context& ctx, int house) {
    constexpr int W = 1024, H = 768;
    Color c = art::houseColor(house);
    Canvas k(W, H);
    k.roundRect(0, 0, W, H, 0, Paint::vertical(c.lighter(0.80f), kWhite.mix(c, 0.08f), 0, H * 0.7f));
    k.circle(120, 110, 70, Color::hex(0xfff59d, 0.9f));
    k.circle(120, 110, 95, Color::hex(0xfff59d, 0.25f));
    for (auto [x, y, r] : {std::tuple{300.0f, 150.0f, 40.0f}, std::tuple{760.0f, 90.0f, 34.0f}}) {
        k.circle(x, y, r, Color::hex(0xffffff, 0.9f));
        k.circle(x + r, y + 8, r * 0.8f, Color::hex(0xffffff, 0.9f));
        k.circle(x - r, y + 10, r * 0.7f, Color::hex(0xffffff, 0.9f));
    }
    k.ellipse(250, 900, 700, 420, c.lighter(0.55f));
    k.ellipse(850, 940, 620, 420, c.lighter(0.40f));
    // The house's own things float in the sky, soft enough to stay behind the cards.
    std::mt19937 rng(static_cast<unsigned>(house * 7919));
    std::uniform_real_distribution<float> jx(-30, 30), jy(-20, 20);
    for (int i = 0; i < 10; ++i) {
        int card = 1 + (i * 4 + house) % kCardsPerHouse;
        SurfacePtr pic = art::cardPicture(ctx, house, card, 120, false);
        float x = 90 + (i % 5) * 210 + jx(rng) + (i / 5) * 100, y = 230 + (i / 5) * 150 + jy(rng);
        k.blitFit(pic.get(), x, y, 110, 110, 0.6f);
    }
    return ctx.save(k, AssetNames::sceneImage(house));
}

// 160 × 76: the house's sign and name, for the card book's ring (seats 164 apart, strip 100 high).
bool preview(const Context& ctx, int house) {
    constexpr int W = 160, H = 76;
    Color c = art::houseColor(house);
    Canvas k(W, H);
    k.roundRect(2, 4, W - 4, H - 6, 22, c.darker(0.3f));
    k.roundRect(2, 2, W - 4, H - 8, 22, Paint::vertical(c.lighter(0.3f), c, 0, H));
    k.roundRectRing(2, 2, W - 4, H - 8, 22, 3, kWhite);
    k.circle(36, (H - 6) / 2.0f, 26, kWhite);
    if (SurfacePtr e = art::emoji(ctx, art::houseEmoji(house), 40)) {
        k.blitFit(e.get(), 36, (H - 6) / 2.0f, 40, 40);
    }
    std::string name = art::houseName(house);
    int size = ctx.fonts->fitSize(name, 26, W - 76);
    SurfacePtr t = ctx.fonts->text(name, size, kWhite, 3, c.darker(0.45f));
    k.blitFit(t.get(), 66 + (W - 72) / 2.0f, (H - 6) / 2.0f, W - 76, H - 16);
    return ctx.save(k, AssetNames::previewImage(house));
}

// The house's name on the enter button (435 × 80, the picture's left edge 10 left of its middle).
bool enterLabel(const Context& ctx, int house) {
    SurfacePtr t = art::text(ctx, art::houseName(house), 34, kWhite, art::houseColor(house).darker(0.4f), 4);
    return ctx.save(t.get(), AssetNames::enterButtonImage(house));
}

bool bigHouse(const Context& ctx, int house) {
    constexpr int S = 440;
    Canvas k(S, S);
    k.circle(S / 2.0f, S / 2.0f, S * 0.46f, Color::hex(0xffffff, 0.5f));
    SurfacePtr b = art::building(ctx, house, 400, 380);
    k.blitFit(b.get(), S / 2.0f, S / 2.0f + 10, 400, 380);
    return ctx.save(k, AssetNames::houseDialogImage(house));
}

bool mapHouse(const Context& ctx, int house) {
    SurfacePtr b = art::building(ctx, house, 240, 230);
    return ctx.save(b.get(), AssetNames::mapHouseImage(house));
}

}  // namespace

void addHouseJobs(Jobs& jobs) {
    for (int h = 1; h <= kHouseCount; ++h) {
        jobs.push_back({"house " + std::to_string(h), [h](const Context& ctx) {
                            return scene(ctx, h) & preview(ctx, h) & enterLabel(ctx, h) & bigHouse(ctx, h) &
                                   mapHouse(ctx, h);
                        }});
    }
}
