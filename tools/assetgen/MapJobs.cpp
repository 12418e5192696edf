// The map: backgrounds, grass, the two roads along the bear's path, the end sign, the door spots
// and every decoration the map table names.
#include <random>
#include <set>

#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Drawings.h"

namespace {

constexpr int kMapW = 5530, kMapH = 768;
const Color kWhite = Color::hex(0xffffff);
// Each pair is the top and bottom colour of one background. strip() and junction() share them, so
// the junction's edges match the strips on either side.
const Color kMeadow = Color::hex(0x9fdc6a), kMeadowDeep = Color::hex(0x7cc653);
const Color kField = Color::hex(0xb9e07a), kFieldDeep = Color::hex(0x95cf5d);

// The bear's path (map units, y up), the points the road follows.
constexpr Point kPath[] = {
    {430, 174},  {582, 155},  {705, 215},  {711, 416},  {761, 503},  {899, 557},  {1068, 536}, {1239, 605},
    {1398, 612}, {1530, 521}, {1664, 365}, {1838, 260}, {1938, 154}, {2094, 152}, {2188, 248}, {2202, 510},
    {2212, 570}, {2232, 628}, {2290, 671}, {2389, 676}, {2480, 654}, {2577, 669}, {2683, 699}, {2774, 672},
    {2805, 503}, {2822, 417}, {2862, 354}, {2945, 336}, {3027, 339}, {3109, 366}, {3209, 336}, {3303, 285},
    {3313, 282}, {3485, 294}, {3601, 390}, {3633, 447}, {3692, 504}, {3755, 534}, {3862, 589}, {3916, 681},
    {4006, 724}, {4131, 716}, {4222, 666}, {4261, 569}, {4262, 354}, {4298, 242}, {4397, 205}, {4491, 216},
    {4567, 231}, {4743, 182}, {4904, 192}, {5034, 255}, {5204, 353}};

// A background strip: stretched sideways as a nine-slice, so it only varies downwards.
bool strip(const Context& ctx, const std::string& name, int w, Color top, Color bottom) {
    // The gradient spans the full height and nothing varies along x, so a width of 14 or 20 is
    // enough to stretch from.
    Canvas k(w, kMapH);
    k.roundRect(0, 0, static_cast<float>(w), kMapH, 0, Paint::vertical(top, bottom, 0, kMapH));
    return ctx.save(k, "image/map/" + name + ".png");
}

// The transition picture between the meadow and field backgrounds, blending sideways while both
// keep their own vertical gradient.
bool junction(const Context& ctx) {
    constexpr int W = 400;
    Canvas k(W, kMapH);
    // The constant negative distance puts every pixel inside the shape, so the paint covers the
    // whole canvas.
    k.fillSdf(
        0, 0, W, kMapH, [](float, float) { return -1.0f; }, Paint([](float x, float y) {
            // At x = 0 the colour is pure meadow, at x = 200 an even mix, and towards x = 400 pure
            // field.
            float t = std::clamp(x / W, 0.0f, 1.0f);
            Color left = kMeadow.mix(kMeadowDeep, y / kMapH), right = kField.mix(kFieldDeep, y / kMapH);
            return left.mix(right, t);
        }));
    // The fixed seed repeats the same speckles on each run, so regenerating does not reshuffle the
    // picture.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(0, W), uy(0, kMapH);
    for (int i = 0; i < 90; ++i) {
        k.circle(ux(rng), uy(rng), 3, Color::hex(0x6fb84a, 0.35f));
    }
    return ctx.save(k, "image/map/e_bg_jiese.png");
}

// Grass tufts and patches.
bool grass(const Context& ctx, int n, int w, int h, bool flowers) {
    Canvas k(w, h);
    float W = static_cast<float>(w), H = static_cast<float>(h);
    // Seeding from n gives each grass picture its own layout that stays the same between runs.
    std::mt19937 rng(static_cast<unsigned>(n * 31));
    std::uniform_real_distribution<float> u(0, 1);
    k.ellipse(W / 2, H * 0.62f, W * 0.48f, H * 0.36f, Color::hex(0x8fd45c, 0.7f));
    // Density follows the width: a picture 200 wide gets 33 blades.
    for (int i = 0; i < w / 6; ++i) {
        // The ranges keep blades inside the canvas: the highest base, 0.55 H, with the longest
        // blade, 0.55 H, just reaches the top edge. The draws happen in this order, so adding or
        // swapping one changes everything after it.
        float x = W * (0.08f + 0.84f * u(rng)), base = H * (0.55f + 0.35f * u(rng)),
              len = H * (0.25f + 0.3f * u(rng));
        // The tip leans at most 7 pixels to either side of the base.
        float lean = (u(rng) - 0.5f) * 14;
        Color c = Color::hex(0x4caf50).mix(Color::hex(0x8bc34a), u(rng));
        k.line(x, base, x + lean, base - len, 4.5f, c);
    }
    if (flowers) {
        for (int i = 0; i < w / 30; ++i) {
            float x = W * (0.1f + 0.8f * u(rng)), y = H * (0.35f + 0.4f * u(rng));
            uint32_t cols[] = {0xff6f91, 0xffd54f, 0xffffff, 0xba68c8};
            Color c = Color::hex(cols[i % 4]);
            for (int p = 0; p < 5; ++p) {
                // Five steps of 1.2566 radians make one full turn, which spaces the petals evenly
                // around the centre drawn last.
                float a = p * 1.2566f;
                k.circle(x + 5 * std::cos(a), y + 5 * std::sin(a), 4, c);
            }
            k.circle(x, y, 3, Color::hex(0xffa000));
        }
    }
    return ctx.save(k, "image/map/grass" + std::to_string(n) + ".png");
}

// A road picture of w × h whose map origin is (ox, oy) (its bottom-left corner in map units).
bool road(const Context& ctx, const std::string& name, int w, int h, float ox, float oy,
          std::vector<Point> pts) {
    // The points arrive by value, so converting them in place leaves the caller's list alone.
    Canvas k(w, h);
    for (auto& p : pts) {
        // Map y grows upwards and canvas y downwards, hence the flip. With origin (293, 0) and
        // height 768, the map point (430, 174) lands at (137, 594).
        p = {p.x - ox, h - (p.y - oy)};
    }
    // The wider dark stroke goes first; the narrower light one on top leaves a rim of 6 pixels on
    // each side.
    k.polyline(pts, 62, Color::hex(0xd7b483));
    k.polyline(pts, 50, Color::hex(0xf3dcae));
    // Stepping stones along the middle.
    for (size_t i = 1; i < pts.size(); ++i) {
        Point a = pts[i - 1], b = pts[i];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // Spacing restarts in each segment: one 100 long gets stones at 20 and 80, and one of 20
        // or less gets none. A zero length therefore never reaches the division.
        for (float d = 20; d < len; d += 60) {
            float t = d / len;
            k.ellipse(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 9, 6, Color::hex(0xe2c394));
        }
    }
    return ctx.save(k, "image/map/" + name + ".png");
}

// A two-tone patch of earth with pebbles; the fixed seed keeps the pebbles in place between runs.
bool clay(const Context& ctx) {
    Canvas k(420, 240);
    k.ellipse(230, 100, 200, 110, Color::hex(0xc8a06e));
    k.ellipse(240, 90, 180, 90, Color::hex(0xdcb884));
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> ux(80, 380), uy(40, 160);
    for (int i = 0; i < 14; ++i) {
        k.ellipse(ux(rng), uy(rng), 10, 7, Color::hex(0xa98258));
    }
    return ctx.save(k, "image/map/clay1.png");
}

// The posts are drawn before the board so that the board covers their upper ends.
bool comingSoon(const Context& ctx) {
    Canvas k(300, 260);
    k.roundRect(60, 120, 18, 140, 8, Color::hex(0x8d6e63));
    k.roundRect(222, 120, 18, 140, 8, Color::hex(0x8d6e63));
    k.roundRect(10, 20, 280, 140, 26, Color::hex(0x8d5a34));
    k.roundRect(18, 28, 264, 124, 20, Paint::vertical(Color::hex(0xffe0a3), Color::hex(0xffc870), 28, 152));
    SurfacePtr t = ctx.fonts->lines("敬请期待\n更多小屋", 34, Color::hex(0x8d5a34), 3, kWhite, 2);
    // (150, 90) is the middle of the board: 10 + 280 / 2 and 20 + 140 / 2.
    k.blitFit(t.get(), 150, 90, 240, 110);
    return ctx.save(k, "image/map/comingsoon.png");
}

// Three nested ellipses form the spot. The paw is optional: without an emoji surface the plain
// spot is still saved.
bool doorSpot(const Context& ctx) {
    Canvas k(84, 60);
    k.ellipse(42, 34, 40, 24, Color::hex(0xd84315));
    k.ellipse(42, 32, 36, 21, Color::hex(0xff8a65));
    k.ellipse(42, 32, 30, 16, Color::hex(0xffab91));
    if (SurfacePtr paw = art::emoji(ctx, "🐾", 34)) {
        k.blitFit(paw.get(), 42, 31, 34, 28);
    }
    return ctx.save(k, "image/map/map_00.png");
}

// Decorations of the map table by name.
bool decoration(const Context& ctx, const std::string& pic) {
    // Draws a soft ground shadow, then the emoji slightly above the middle so that it stands on
    // the shadow. For 150 × 170 the emoji is requested at 150 and centred at y = 78.2. A null
    // emoji leaves only the shadow, but the file is still written.
    auto withEmoji = [&](const std::string& e, int w, int h) {
        Canvas k(w, h);
        k.ellipse(w / 2.0f, h * 0.9f, w * 0.34f, h * 0.07f, Color::hex(0x000000, 0.15f));
        if (SurfacePtr s = art::emoji(ctx, e, std::min(w, h))) {
            k.blitFit(s.get(), w / 2.0f, h / 2.0f - h * 0.04f, static_cast<float>(w), h * 0.92f);
        }
        return ctx.save(k, AssetNames::mapPicture(pic));
    };
    if (pic == "flower") {
        return withEmoji("🌼", 64, 64);
    }
    if (pic == "tree_1") {
        return withEmoji("🌳", 150, 170);
    }
    if (pic == "tree_3") {
        return withEmoji("🌲", 120, 160);
    }
    if (pic == "stone_1") {
        return withEmoji("🪨", 80, 64);
    }
    if (pic == "bush_1") {
        Canvas k(130, 84);
        for (auto [x, y, r] :
             {std::tuple{35.f, 52.f, 28.f}, std::tuple{65.f, 40.f, 34.f}, std::tuple{97.f, 52.f, 28.f}}) {
            // Each ball is a dark disc with a smaller light one shifted up and left, which leaves
            // a shaded edge at the lower right. Later balls overlap earlier ones, so the order
            // matters.
            k.circle(x, y, r, Color::hex(0x388e3c));
            k.circle(x - 3, y - 4, r - 5, Color::hex(0x66bb6a));
        }
        k.circle(52, 34, 5, Color::hex(0xff5252));
        k.circle(88, 44, 5, Color::hex(0xff5252));
        return ctx.save(k, AssetNames::mapPicture(pic));
    }
    if (pic == "fence_1") {
        Canvas k(180, 90);
        // The rails come first so that the pales stand in front of them.
        k.roundRect(4, 38, 172, 12, 5, Color::hex(0xa1887f));
        k.roundRect(4, 62, 172, 12, 5, Color::hex(0xa1887f));
        for (int i = 0; i < 5; ++i) {
            // Pales are 22 wide and 36 apart; the last starts at 154 and ends at 176, level with
            // the rails' right end.
            float x = 10.0f + i * 36;
            std::vector<Point> post{{x, 86}, {x, 22}, {x + 11, 10}, {x + 22, 22}, {x + 22, 86}};
            k.polygon(post, Color::hex(0xd7ccc8));
            // The outline repeats the post's points without closing the shape, so the bottom edge
            // has no line.
            k.polyline({{x, 86}, {x, 22}, {x + 11, 10}, {x + 22, 22}, {x + 22, 86}}, 3, Color::hex(0x8d6e63));
        }
        return ctx.save(k, AssetNames::mapPicture(pic));
    }
    if (pic == "lake_2") {
        Canvas k(300, 170);
        // Painted from the outside in: bank, water, lighter middle, then two glints; each layer
        // covers part of the one before.
        k.ellipse(150, 85, 146, 80, Color::hex(0x8bc34a));
        k.ellipse(150, 85, 138, 72, Color::hex(0x4fc3f7));
        k.ellipse(150, 80, 112, 54, Color::hex(0x81d4fa));
        k.ellipse(110, 64, 30, 8, Color::hex(0xffffff, 0.6f));
        k.ellipse(190, 100, 22, 6, Color::hex(0xffffff, 0.5f));
        return ctx.save(k, AssetNames::mapPicture(pic));
    }
    if (pic == "he2") {
        Canvas k(260, 90);
        std::vector<Point> water;
        // The loop includes 260 so that the water runs to both side edges. The centre line swings
        // 12 around y = 45, and with a stroke of 46 the water stays between about 10 and 80 of the
        // 90 rows.
        for (int x = 0; x <= 260; x += 10) {
            water.push_back({static_cast<float>(x), 45 + 12 * std::sin(x / 40.0f)});
        }
        k.polyline(water, 46, Color::hex(0x4fc3f7));
        k.polyline(water, 30, Color::hex(0x81d4fa));
        return ctx.save(k, AssetNames::mapPicture(pic));
    }
    if (pic == "heye" || pic == "heye2") {
        // Both names share the leaf; the blooming one gets a larger canvas and a lower leaf to
        // make room for the flower above it.
        bool bloom = pic == "heye2";
        Canvas k(bloom ? 90 : 74, bloom ? 70 : 54);
        float cx = 37, cy = bloom ? 42 : 27;
        k.ellipse(cx, cy, 34, 22, Color::hex(0x2e7d32));
        k.ellipse(cx, cy - 1, 31, 19, Color::hex(0x66bb6a));
        for (int v = 0; v < 5; ++v) {  // veins
            // Angles run from -0.9 to 0.9 radians, so the veins fan out to the right of the leaf's
            // centre.
            float ang = -0.9f + v * 0.45f;
            k.line(cx, cy, cx + 26 * std::cos(ang), cy + 16 * std::sin(ang), 2, Color::hex(0x43a047));
        }
        if (bloom) {
            if (SurfacePtr lotus = art::emoji(ctx, "🪷", 46)) {
                k.blitFit(lotus.get(), 58, 26, 46, 46);
            } else {
                // Without a lotus emoji a pink disc stands in at the same place, so the two
                // pictures still differ.
                k.circle(58, 26, 16, Color::hex(0xff80ab));
            }
        }
        return ctx.save(k, AssetNames::mapPicture(pic));
    }
    // A name without its own drawing: a flower bush, so the map never misses a picture.
    return withEmoji("🌷", 64, 64);
}

}  // namespace

void addMapJobs(Jobs& jobs) {
    // The non-short-circuit & in these jobs still draws the remaining pictures after one fails,
    // and the job reports failure if any did.
    jobs.push_back({"map backgrounds", [](const Context& ctx) {
                        return strip(ctx, "map_frame", 20, kMeadow, kMeadowDeep) &
                               strip(ctx, "e_bg_1", 14, kField, kFieldDeep) & junction(ctx);
                    }});
    jobs.push_back({"map grass", [](const Context& ctx) {
                        return grass(ctx, 1, 200, 90, false) & grass(ctx, 2, 260, 120, true) &
                               grass(ctx, 3, 180, 110, false) & grass(ctx, 4, 500, 160, true) &
                               grass(ctx, 5, 240, 100, false) & grass(ctx, 6, 220, 120, true);
                    }});
    jobs.push_back({"map road", [](const Context& ctx) {
                        // The extra first point lies below the map, so the road enters from beyond
                        // the bottom edge instead of starting with a visible end.
                        std::vector<Point> pts{{300, -40}};
                        for (auto p : kPath) {
                            // The picture ends at map x = 3000, but points up to 3060 are kept so
                            // that the road runs off its right edge.
                            if (p.x <= 3060) {
                                pts.push_back(p);
                            }
                        }
                        return road(ctx, "road", 3000 - 293, kMapH, 293, 0, pts);
                    }});
    jobs.push_back({"map second road", [](const Context& ctx) {
                        std::vector<Point> pts;
                        for (auto p : kPath) {
                            // Starting at 2945, left of this picture's origin at 3000, makes both
                            // roads share the segment from 2945 to 3027, so they meet at the seam
                            // without a break.
                            if (p.x >= 2940) {
                                pts.push_back(p);
                            }
                        }
                        pts.push_back({5330, 420});
                        return road(ctx, "e_lu", 2450, kMapH, 3000, 0, pts);
                    }});
    jobs.push_back(
        {"map end", [](const Context& ctx) { return clay(ctx) & comingSoon(ctx) & doorSpot(ctx); }});
    // Every still picture the map table shows (houses are drawn by the house jobs).
    std::set<std::string> pics{"flower", "tree_1", "tree_3", "he2", "heye", "heye2", "lake_2"};
    // The set merges table rows with the fixed names, so a picture used many times gets one job
    // and no two of these jobs write the same file.
    const auto& map = contentTable("pimberly.config.mapConfig");
    for (const auto& row : map) {
        std::string pic = row.value("pic", std::string());
        // A missing "btn" counts as 0, meaning a still picture; rows with another value and the
        // map animals are left out.
        if (row.value("btn", 0) == 0 && !AssetNames::isMapAnimal(pic)) {
            pics.insert(pic);
        }
    }
    for (const auto& pic : pics) {
        // The name is captured by copy because the set is gone by the time the job runs.
        jobs.push_back({"map " + pic, [pic](const Context& ctx) { return decoration(ctx, pic); }});
    }
}
