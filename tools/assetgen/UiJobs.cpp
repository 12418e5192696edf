// Buttons, frames, labels and digits of the screens and dialogs, and the core's resource folder.
// Sizes follow where the screens put them (see the comment of each group).
#include <cmath>
#include <sstream>

#include "pimberly/config/AssetNames.h"
#include "tools/assetgen/Drawings.h"

namespace {

const Color kWhite = Color::hex(0xffffff);
const Color kCream = Color::hex(0xfff8e6);
const Color kOrange = Color::hex(0xffa726);
const Color kGreen = Color::hex(0x5cc15a);
const Color kBlue = Color::hex(0x42a5f5);
const Color kRed = Color::hex(0xff5a5f);
const Color kPurple = Color::hex(0x9c6ade);
const Color kBrown = Color::hex(0x8d5a34);
const Color kInk = Color::hex(0x5b3d2a);

using Step = std::function<bool(const Context&)>;

// A nine-slice panel: rounded border in `rim`, flat `fill` in the middle. `inset` is the cap size.
SurfacePtr panel(int w, int h, float radius, float border, Color rim, Color fill) {
    Canvas k(w, h);
    float W = static_cast<float>(w), H = static_cast<float>(h);
    // Three layers make the panel look raised: a dark shape reaching the bottom edge, the rim
    // ending 4 pixels higher, then the fill. The dark strip left at the bottom is the panel's lip.
    k.roundRect(0, 2, W, H - 2, radius, rim.darker(0.25f));
    k.roundRect(0, 0, W, H - 4, radius, Paint::vertical(rim.lighter(0.2f), rim, 0, H));
    // Taking the border off the radius keeps the inner corners parallel to the outer ones, with 4
    // as the least. A 170 x 170 panel with radius 44 and border 14 gets a fill of 142 x 138 with
    // radius 30.
    k.roundRect(border, border, W - 2 * border, H - 4 - 2 * border, std::max(4.0f, radius - border), fill);
    return k.release();
}

bool save(const Context& ctx, SurfacePtr s, const std::string& name) {
    // The surface is taken by value, so callers can pass a fresh drawing straight in, and ctx.save
    // only gets a plain pointer to it.
    return ctx.save(s.get(), name);
}

bool label(const Context& ctx, const std::string& name, const std::string& text, int size, Color c,
           Color outline = kWhite) {
    // The outline grows with the text but never falls below 2: size 48 gets 4, size 44 gets 3 and
    // size 22 gets 2.
    return save(ctx, art::text(ctx, text, size, c, outline, std::max(2, size / 12)), name);
}

// A text in a pill, for buttons that carry their own words.
bool pill(const Context& ctx, const std::string& name, int w, int h, Color c, const std::string& text,
          const std::string& icon = {}) {
    return save(ctx, art::button(ctx, w, h, c, text, icon), name);
}

bool digits(const Context& ctx, const std::string& prefix, int size, Color fill, Color outline,
            bool rainbow = false) {
    bool ok = true;
    // One colour per digit, indexed by the digit itself, so the table needs ten entries. They are
    // used only in rainbow mode, where `fill` is ignored.
    uint32_t colors[] = {0xff5252, 0xff9800, 0xfdd835, 0x66bb6a, 0x26c6da,
                         0x42a5f5, 0xab47bc, 0xec407a, 0x8d6e63, 0x26a69a};
    for (int d = 0; d <= 9; ++d) {
        Color c = rainbow ? Color::hex(colors[d]) : fill;
        // Ten files come from one prefix: "image/p" gives image/p0.png to image/p9.png. A failed
        // digit does not stop the others, but it makes the result false.
        ok &= save(ctx, ctx.fonts->text(std::to_string(d), size, c, std::max(2, size / 12), outline),
                   prefix + std::to_string(d) + ".png");
    }
    return ok;
}

bool arrow(const Context& ctx, const std::string& name, bool left) {
    Canvas k(70, 100);
    // All x positions are offsets from the centre line multiplied by dir, so one drawing serves
    // both directions. Pointing right, the base is at 13 and the tip at 61; pointing left, they
    // are at 57 and 9.
    float dir = left ? -1.0f : 1.0f, cx = 35;
    std::vector<Point> tri{{cx - dir * 22, 14}, {cx + dir * 26, 50}, {cx - dir * 22, 86}};
    k.polygon(tri, kOrange.darker(0.3f));
    // A smaller triangle inside the dark one, so what remains of the dark one forms the outline.
    // It has to be drawn second.
    std::vector<Point> in{{cx - dir * 17, 24}, {cx + dir * 18, 50}, {cx - dir * 17, 76}};
    k.polygon(in, Paint::vertical(kOrange.lighter(0.35f), kOrange, 20, 80));
    return ctx.save(k, name);
}

bool toggle(const Context& ctx, const std::string& name, bool on) {
    Canvas k(124, 60);
    Color c = on ? kGreen : Color::hex(0xb0bec5);
    k.roundRect(2, 4, 120, 52, 26, c.darker(0.25f));
    k.roundRect(2, 2, 120, 50, 25, Paint::vertical(c.lighter(0.2f), c, 0, 52));
    SurfacePtr t = ctx.fonts->text(on ? "开" : "关", 28, kWhite, 2, c.darker(0.4f));
    // The word takes the side the knob leaves free: at 40 with the knob at 94 when on, at 84 with
    // the knob at 30 when off. Moving one means moving the other.
    k.blitFit(t.get(), on ? 40 : 84, 27, 50, 40);
    float kx = on ? 94 : 30;
    // A faint disc, slightly larger and one pixel lower than the knob, works as its shadow and so
    // is drawn first.
    k.circle(kx, 27, 21, Color::hex(0x000000, 0.15f));
    k.circle(kx, 26, 20, kWhite);
    return ctx.save(k, name);
}

bool radio(const Context& ctx, const std::string& name, bool chosen) {
    Canvas k(64, 64);
    k.circle(32, 33, 28, Color::hex(0x90a4ae));
    // Both states share the same ring and disc and differ only in the mark, so swapping the images
    // does not make the button appear to move.
    k.circle(32, 32, 26, kWhite);
    if (chosen) {
        k.circle(32, 32, 19, kGreen);
        k.line(22, 32, 29, 40, 5, kWhite);
        // Starts where the first stroke ended, at (29, 40), so the two lines join into one tick.
        k.line(29, 40, 43, 24, 5, kWhite);
    }
    return ctx.save(k, name);
}

bool tab(const Context& ctx, const std::string& name, Color c, const std::string& text) {
    // Only the part above the panel's top edge shows: the text sits high.
    Canvas k(180, 90);
    // The shape is 120 high on a canvas of 90, so its lower rounded corners fall outside and the
    // tab ends in a straight edge that can meet the panel.
    k.roundRect(0, 0, 180, 120, 26, c.darker(0.2f));
    k.roundRect(4, 4, 172, 116, 22, Paint::vertical(c.lighter(0.25f), c, 0, 90));
    // The size is chosen per text, from 30 downwards, so that a longer caption still fits a width
    // of 150.
    SurfacePtr t = ctx.fonts->text(text, ctx.fonts->fitSize(text, 30, 150), kWhite, 3, c.darker(0.45f));
    k.blitFit(t.get(), 90, 30, 160, 44);
    return ctx.save(k, name);
}

bool appIcon(const Context& ctx, const std::string& name, Color c, const std::string& icon,
             const std::string& text) {
    Canvas k(140, 150);
    k.roundRect(10, 6, 120, 112, 28, c.darker(0.25f));
    k.roundRect(10, 2, 120, 110, 28, Paint::vertical(c.lighter(0.3f), c, 0, 112));
    // An emoji may come back as null. The tile is then saved with its caption but without a
    // picture, and the job does not fail for it.
    if (SurfacePtr e = art::emoji(ctx, icon, 70)) {
        k.blitFit(e.get(), 70, 57, 70, 70);
    }
    SurfacePtr t = ctx.fonts->text(text, 22, kInk, 3, kWhite);
    k.blitFit(t.get(), 70, 134, 136, 30);
    return ctx.save(k, name);
}

bool advert(const Context& ctx) {
    // Centred over the title; its close button sits at its right edge, its button at the bottom.
    Canvas k(700, 420);
    k.roundRect(0, 0, 700, 420, 40, Paint::vertical(Color::hex(0x7fd3ff), Color::hex(0xc6f0ff), 0, 420));
    k.roundRectRing(6, 6, 688, 408, 34, 6, kWhite);
    k.roundRect(6, 330, 688, 84, 34, Color::hex(0x9ccc65));
    SurfacePtr title = ctx.fonts->text("小熊的更多好玩游戏", 44, kWhite, 5, Color::hex(0x1e88e5));
    k.blitFit(title.get(), 350, 70, 620, 70);
    const char* icons[] = {"🔤", "🔢", "🎨", "🎵", "🧩"};
    for (int i = 0; i < 5; ++i) {
        // Five discs 120 apart, at 110, 230, 350, 470 and 590, so the row is centred on the 700
        // wide picture. Another number of icons needs a new start or spacing.
        float x = 110 + i * 120;
        k.circle(x, 190, 50, kWhite);
        // Without the emoji the white disc stays empty and the rest of the advert is still drawn.
        if (SurfacePtr e = art::emoji(ctx, icons[i], 62)) {
            k.blitFit(e.get(), x, 190, 62, 62);
        }
    }
    SurfacePtr sub =
        ctx.fonts->text("认字母 · 学数字 · 画画 · 唱歌 · 拼图", 26, Color::hex(0x33691e), 3, kWhite);
    k.blitFit(sub.get(), 350, 280, 620, 40);
    return ctx.save(k, "image/set/en_shezhi_guanggaotu.png");
}

bool set9(const Context& ctx) {
    // Lies over the settings panel and its pages: a frame of little stars only, open in the middle.
    Canvas k(934, 561);
    for (int i = 0; i < 18; ++i) {
        // The upper stars run from 30 to 905.5 across the 934 wide frame. The lower row is shifted
        // by 25, about half a step, so the two rows alternate.
        float x = 30 + i * 51.5f;
        k.star(x, 18, 7, 5, 0.45f, Color::hex(0xffd54f, 0.9f));
        k.star(x + 25, 543, 6, 5, 0.45f, Color::hex(0xffffff, 0.8f));
    }
    return ctx.save(k, "image/set/set9.png");
}

bool dashedFrame(const Context& ctx, const std::string& name, int w, int h, Color c) {
    // Lies over text: only a dotted border, open in the middle.
    Canvas k(w, h);
    float W = static_cast<float>(w), H = static_cast<float>(h), r = 26, m = 8;
    // Each step covers 1.2% of the outline. At 440 x 270 the outline is 1356 long, so the dots sit
    // about 16 apart, and with a radius of 4 the gaps are about as wide as the dots. Larger frames
    // get wider gaps, not more dots.
    for (float t = 0; t < 1; t += 0.012f) {
        // walk the rounded rectangle's outline
        float per = 2 * (W - 2 * m) + 2 * (H - 2 * m), d = t * per, x, y;
        // d is the distance walked clockwise from the top left corner, and each branch takes off
        // the sides already passed. At 440 x 270 the top is 424 long, so d = 500 lies 76 down the
        // right side, at (432, 84).
        if (d < W - 2 * m) {
            x = m + d, y = m;
        } else if (d < W - 2 * m + H - 2 * m) {
            x = W - m, y = m + d - (W - 2 * m);
        } else if (d < 2 * (W - 2 * m) + H - 2 * m) {
            x = W - m - (d - (W - 2 * m) - (H - 2 * m)), y = H - m;
        } else {
            x = m, y = H - m - (d - 2 * (W - 2 * m) - (H - 2 * m));
        }
        (void)r;
        k.circle(x, y, 4, c);
    }
    return ctx.save(k, name);
}

bool checkMark(const Context& ctx) {
    Canvas k(150, 150);
    k.circle(75, 78, 66, kGreen.darker(0.3f));
    k.circle(75, 75, 64, Paint::vertical(kGreen.lighter(0.3f), kGreen, 10, 140));
    k.ring(75, 75, 60, 6, kWhite);
    k.line(44, 78, 66, 102, 16, kWhite);
    // Begins at the end point of the short stroke, (66, 102), so the two thick lines meet without
    // a notch.
    k.line(66, 102, 108, 52, 16, kWhite);
    return ctx.save(k, "image/pm_r.png");
}

bool resultBackground(const Context& ctx) {
    Canvas k(448, 570);
    k.roundRect(22, 22, 404, 526, 30, Color::hex(0xfffdf5));
    for (int i = 0; i < 16; ++i) {
        uint32_t cols[] = {0xff6f91, 0xffd54f, 0x4fc3f7, 0x81c784};
        // Two rows of eight pieces, the first eight along the top and the rest along the bottom.
        // The columns stand at 40, 92, 144 and so on up to 404.
        float x = 40 + (i % 8) * 52, y = i < 8 ? 40 : 530;
        // Drops the top pieces at 144, 196, 248 and 300. Those at 92 and 352 fall just outside the
        // limits and stay, so the top row keeps four pieces while the bottom row has all eight.
        if (i < 8 && x > 100 && x < 350) {
            continue;  // the title stands there
        }
        k.roundRect(x, y - 6, 14, 12, 3, Color::hex(cols[i % 4], 0.8f));
    }
    return ctx.save(k, "image/common/know6.png");
}

bool studyPanel(const Context& ctx) {
    // 960 × 460 at the bottom of the screen: the slots' row at 0.7 of its height, the tiles
    // scattered below it, the read-me and hint buttons in its top corners.
    constexpr int W = 960, H = 460;
    Canvas k(W, H);
    // Both backgrounds reach 40 or more below the canvas, which cuts off their lower corners. The
    // panel is round only at the top and sits flush on the screen's bottom edge.
    k.roundRect(0, 0, W, H + 40, 46, Color::hex(0xe59a3c));
    k.roundRect(8, 8, W - 16, H + 40, 40, Paint::vertical(Color::hex(0xfff3d6), Color::hex(0xffe4ae), 0, H));
    // The inner field spans from y 210 to 430, leaving 30 free at the sides and below it. The ring
    // on the next line repeats the same rectangle, so the two must change together.
    k.roundRect(30, H - 250, W - 60, 220, 30, Color::hex(0xfff8e8));
    k.roundRectRing(30, H - 250, W - 60, 220, 30, 3, Color::hex(0xf3cf8e));
    for (int i = 0; i < 9; ++i) {
        // Nine stars from 80 to 880, centred on the 960 wide panel.
        k.star(80 + i * 100.0f, 24, 6, 5, 0.45f, Color::hex(0xffffff, 0.9f));
    }
    return ctx.save(k, "image/word/Lumo_UI2_frameBG1.png");
}

bool slot(const Context& ctx) {
    Canvas k(106, 106);
    k.roundRect(0, 0, 106, 106, 22, Color::hex(0xe9c889));
    k.roundRect(4, 6, 98, 96, 19, Color::hex(0xfffaf0));
    // A half-transparent darker strip along the upper edge reads as a shadow and makes the slot
    // look sunken. It goes over the light face, so it comes last.
    k.roundRect(4, 4, 98, 12, 6, Color::hex(0xf1dcae, 0.6f));
    return ctx.save(k, "image/word/Lumo_UI2_frameBG1_1.png");
}

bool topFrame(const Context& ctx) {
    // The card book's house strip: 818 × 100 of previews inside it.
    Canvas k(880, 150);
    k.roundRect(0, 4, 880, 146, 40, Color::hex(0xd48a2f));
    k.roundRect(0, 0, 880, 142, 40, Paint::vertical(Color::hex(0xffc46b), Color::hex(0xffa726), 0, 142));
    // Centred with 22 on both sides. Its 836 width leaves 9 beyond the 818 of previews at each
    // end.
    k.roundRect(22, 18, 836, 110, 28, Color::hex(0xfff3d6));
    return ctx.save(k, "image/Lumo_UI1_frameBG1.png");
}

bool glow(const Context& ctx) {
    Canvas k(190, 110);
    // The fill is partly transparent so that a picture under the glow can still be seen, while the
    // ring around it is solid.
    k.roundRect(4, 4, 182, 102, 30, Color::hex(0xfff59d, 0.55f));
    k.roundRectRing(4, 4, 182, 102, 30, 5, Color::hex(0xffd54f));
    return ctx.save(k, "image/Lumo_UI1_frameBG1_1.png");
}

// The guide bubble's words: centred 120 right of the bubble's middle, between the bear on its
// left and the close button at 0.93 of its width, so no line is wider than 430.
bool guideLabel(const Context& ctx, int form, const std::string& text) {
    constexpr int kMaxWidth = 430, kMaxSize = 34;
    // Starts at the largest size, and every line can only lower it. The whole text gets one size,
    // set by the line that needs the smallest.
    int size = kMaxSize;
    std::string line;
    for (std::istringstream in(text); std::getline(in, line);) {
        // Lines are measured one at a time because the limit applies to each line, not to the text
        // as a whole. The 8 taken off leaves room for the outline that label() adds on both sides.
        size = std::min(size, ctx.fonts->fitSize(line, kMaxSize, kMaxWidth - 8));
    }
    return label(ctx, AssetNames::guideText(form), text, size, kInk);
}

bool reminderTexts(const Context& ctx) {
    // With &= the right side is always evaluated, so a failed label does not keep the later ones
    // from being drawn.
    bool ok = label(ctx, "image/UI2_titlecharacter.png", "休息一下吧", 44, Color::hex(0xef6c00));
    ok &= label(ctx, "image/pim_chaoshi1.png", "小朋友，眼睛累了要休息哦", 24, kInk);
    ok &= label(ctx, "image/pim_chaoshi2.png", "看看远处的绿树，做做眼保健操吧", 22, Color::hex(0x2e7d32));
    ok &= pill(ctx, "image/pim_chaoshi3.png", 170, 64, kBlue, "更多游戏");
    ok &= pill(ctx, "image/pim_chaoshi4.png", 170, 64, kGreen, "推荐应用");
    return ok;
}

// The cheering bear of the celebration: it rises from the screen's bottom-left corner, and its
// waving arm, drawn behind it, is the only way out. The dialog puts the arm's bottom-left corner
// at (width - 145, height / 2 - 165) of the bear, y up, and turns it about that corner: so the
// bear's right shoulder lies on that point and the arm reaches up and out, clear of the bear.
constexpr int kRoleW = 360, kRoleH = 400;
constexpr int kArmW = 210, kArmH = 270;

bool role(const Context& ctx) {
    const Color fur = Color::hex(0xfdfdfd), rim = Color::hex(0xc9d3dc);
    // Turns the dialog's y-up point into canvas coordinates. The shoulder lies at x = 360 - 145 =
    // 215 and 200 - 165 = 35 above the bottom, which is y = 400 - 35 = 365 from the top. If the
    // dialog's numbers change, these must follow.
    const float shoulderX = kRoleW - 145.0f, shoulderY = kRoleH - (kRoleH / 2.0f - 165);  // y down
    Canvas k(kRoleW, kRoleH);
    // The body, cut by the screen's edge: its outline passes through the shoulder.
    SurfacePtr body = art::bearBody(236, 290);
    // Placed relative to the shoulder, at (-3, 290). The body is 290 high but only 110 rows remain
    // on the canvas, so the lower part is cut off on purpose.
    k.blit(body.get(), shoulderX - 218, shoulderY - 75, 236, 290);
    SurfacePtr head = art::bearHead(ctx, 224);
    // The head covers y 117 to 341 and so overlaps the top of the body by about 50. It must be
    // drawn after the body to lie in front of it.
    k.blit(head.get(), shoulderX - 208, shoulderY - 248, 224, 224);  // its chin on the scarf
    bool ok = ctx.save(k, "image/right/role1.png");

    // The arm: from the shoulder (its bottom-left corner) up and out, a big star in its paw.
    Canvas a(kArmW, kArmH);
    // The arm starts 14 in from the bottom left corner, the point it turns about. Keeping the
    // start close to that corner holds the shoulder in place while the arm waves.
    const Point from{14, kArmH - 14.0f}, paw{104, 96};
    a.circle(142, 64, 60, Color::hex(0xfff59d, 0.5f));  // a glow that asks to be tapped
    a.line(from.x, from.y, paw.x, paw.y, 70, rim);
    // The same line in a narrower width leaves 2.5 of the rim colour showing on each side as an
    // outline. The paw's two circles below work the same way, and cover the arm's end.
    a.line(from.x, from.y, paw.x, paw.y, 65, fur);
    a.circle(paw.x, paw.y, 40, rim);
    a.circle(paw.x, paw.y, 37, fur);
    a.ellipse(paw.x - 4, paw.y + 8, 16, 12, Color::hex(0xe8dfe0));
    a.star(142, 62, 52, 5, 0.5f, Color::hex(0xf9a825));
    // A smaller star over the darker one gives it a border. Both come after the paw, so the star
    // appears in front of it.
    a.star(142, 62, 45, 5, 0.5f, Paint::vertical(Color::hex(0xfff176), Color::hex(0xffc107), 20, 110));
    a.circle(128, 52, 6, kWhite.withAlpha(0.8f));
    ok &= ctx.save(a, "image/right/role1_1.png");
    return ok;
}

bool login(const Context& ctx) {
    bool ok = true;
    {  // grass band along the ground, mirrored for the right half
        Canvas k(512, 130);
        for (int x = 0; x < 512; x += 7) {
            // Blade heights run from 40 to 90 and stay inside the 130 high canvas. Sines of x are
            // used instead of random numbers, so the grass looks uneven but comes out the same on
            // every run.
            float hgt = 40 + 30 * std::abs(std::sin(x * 0.21f)) + 20 * std::abs(std::sin(x * 0.05f));
            k.line(static_cast<float>(x), 130, x + 6 * std::sin(x * 0.3f), 130 - hgt, 6,
                   Color::hex(0x7cb342).mix(Color::hex(0x9ccc65), 0.5f + 0.5f * std::sin(x * 0.7f)));
        }
        // A plain strip over the lowest 30 rows hides the feet of the blades and gives the ground
        // a closed edge.
        k.roundRect(0, 100, 512, 30, 0, Color::hex(0x8bc34a));
        ok &= ctx.save(k, "image/login/login1.png");
    }
    {  // a hot-air balloon in the sky
        Canvas k(110, 150);
        k.circle(55, 50, 46, Paint::vertical(Color::hex(0xff8a80), Color::hex(0xff5252), 4, 96));
        k.ellipse(55, 50, 16, 46, Color::hex(0xffeb3b));
        k.line(25, 84, 44, 120, 2, kBrown);
        k.line(85, 84, 66, 120, 2, kBrown);
        // The ropes end at y 120 and the basket starts at 118, so drawing it last covers their
        // ends.
        k.roundRect(42, 118, 26, 22, 5, kBrown);
        ok &= ctx.save(k, "image/login/login4.png");
    }
    {  // flower bush on the ground
        Canvas k(200, 150);
        for (auto [x, y, r] :
             {std::tuple{55.f, 100.f, 48.f}, std::tuple{105.f, 78.f, 58.f}, std::tuple{150.f, 102.f, 44.f}}) {
            k.circle(x, y, r, Color::hex(0x43a047));
            // A lighter, smaller circle shifted up and to the left leaves a dark edge below right,
            // as if lit from above. Each clump is finished before the next, so later ones overlap
            // earlier ones.
            k.circle(x - 4, y - 6, r - 8, Color::hex(0x66bb6a));
        }
        uint32_t cols[] = {0xff6f91, 0xffd54f, 0xffffff, 0xff8a65};
        for (int i = 0; i < 9; ++i) {
            // The remainders scatter the flowers without a random generator. Flower 4 gives 148 %
            // 130 = 18 and 92 % 70 = 22, so it stands at (58, 72).
            float x = 40 + (i * 37) % 130, y = 50 + (i * 23) % 70;
            k.circle(x, y, 9, Color::hex(cols[i % 4]));
            k.circle(x, y, 4, Color::hex(0xffa000));
        }
        ok &= ctx.save(k, "image/login/login6.png");
    }
    {  // cloud
        Canvas k(300, 150);
        for (auto [x, y, r] :
             {std::tuple{80.f, 95.f, 50.f}, std::tuple{150.f, 70.f, 65.f}, std::tuple{225.f, 95.f, 50.f}}) {
            k.circle(x, y, r, kWhite);
        }
        // Fills the space between the puffs. It ends at y 145, the same as the two outer circles,
        // which gives the cloud a flat base.
        k.roundRect(40, 95, 230, 50, 25, kWhite);
        ok &= ctx.save(k, "image/login/login11.png");
    }
    {  // the wheel that opens the map: a big play button with spokes
        Canvas k(220, 220);
        k.circle(110, 110, 106, Color::hex(0xe65100));
        k.circle(110, 110, 100, Paint::vertical(Color::hex(0xffcc80), Color::hex(0xff9800), 10, 210));
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i * M_PI / 4);
            // Eight dots 45 degrees apart at a distance of 82. With a radius of 9 they cover 73 to
            // 91, between the hub at 60 and the rim at 100, so they touch neither.
            k.circle(110 + 82 * std::cos(a), 110 + 82 * std::sin(a), 9, kWhite);
        }
        k.circle(110, 110, 60, kWhite);
        std::vector<Point> play{{92, 78}, {142, 110}, {92, 142}};
        k.polygon(play, Color::hex(0x43a047));
        ok &= ctx.save(k, "image/login/login_icon.png");
        // The shadow is an image of its own, so it can be placed and moved apart from the wheel.
        Canvas s(200, 50);
        s.ellipse(100, 25, 96, 20, Color::hex(0x000000, 0.22f));
        ok &= ctx.save(s, "image/login/icon1.png");
    }
    return ok;
}

bool core(const Context& ctx) {
    bool ok = true;
    ok &= save(ctx, panel(120, 110, 34, 8, kBlue, kWhite), "coreres/ui00_all_promptB.png");
    ok &= label(ctx, "coreres/ui00_all_promptB1.png", "提示", 40, kWhite, Color::hex(0x1565c0));
    // The confirm dialog shows this face unscaled on its 150 x 60 buttons: it must fit inside.
    ok &= pill(ctx, "coreres/ui_title_buttonD3.png", 120, 44, kOrange, "");
    ok &= pill(ctx, "coreres/ui00_all_buttonA1.png", 160, 64, kGreen, "");
    // Dark inside, so the confirm dialog's white message reads on it.
    ok &= save(ctx, panel(200, 200, 40, 12, kOrange, kInk), "coreres/quillorylogin2_framebg.png");
    // Writes the same background and close button into both folders, so a change to either drawing
    // reaches both copies.
    for (std::string dir : {"coreres/", "coreres/img/"}) {
        ok &= save(ctx, panel(70, 170, 28, 8, Color::hex(0x4fc3f7), Color::hex(0xf4fbff)),
                   dir + "ui00_all_bg1.png");
        ok &= save(ctx, art::closeButton(64), dir + "ui00_all_buttonW_close.png");
    }
    {
        Canvas k(30, 30);  // behind clickable rich text: a faint underline
        k.roundRect(2, 24, 26, 3, 1.5f, Color::hex(0x1e88e5, 0.6f));
        ok &= ctx.save(k, "coreres/img/wsk.png");
    }
    ok &= save(ctx, art::button(ctx, 50, 50, kPurple), "coreres/img/ui00_all_promptX.png");
    ok &= digits(ctx, "coreres/img/handwrite_number", 40, Color::hex(0x333333), kWhite);
    ok &= digits(ctx, "coreres/img/handwrite2_number", 40, kWhite, Color::hex(0x5d4037));
    // The last argument turns on a colour per digit, so the first white here has no effect and
    // only the outline is used.
    ok &= digits(ctx, "coreres/img/handwrite3_number", 40, kWhite, kWhite, true);
    ok &= digits(ctx, "coreres/img/UIbuy_", 40, Color::hex(0xffd54f), Color::hex(0x8d5a34));
    ok &= label(ctx, "coreres/img/handwrite3_numbercha.png", "×", 40, kRed);
    return ok;
}

}  // namespace

void addUiJobs(Jobs& jobs) {
    // Holds jobs by reference but is used only inside this function. The steps capture nothing, so
    // they can run after it has returned. Each job draws a whole group of files and reports one
    // result for all of them.
    auto add = [&](const std::string& name, Step s) { jobs.push_back({"ui " + name, std::move(s)}); };
    // Round buttons of the screens' corners (about 90 across).
    add("corner buttons", [](const Context& ctx) {
        bool ok = save(ctx, art::roundButton(ctx, 110, Color::hex(0xffa726), "📚"), "image/icon_book.png");
        ok &= save(ctx, art::roundButton(ctx, 90, Color::hex(0x26c6da), "back"), "image/backquillory.png");
        ok &= save(ctx, art::roundButton(ctx, 90, Color::hex(0x66bb6a), "🏠"), "image/Lumo_UI1_home.png");
        ok &= save(ctx, art::roundButton(ctx, 90, Color::hex(0xffa726), "📖"), "image/tujianicon.png");
        ok &= save(ctx, art::roundButton(ctx, 90, Color::hex(0x9575cd), "⚙️"), "image/set/set.png");
        ok &= save(ctx, art::roundButton(ctx, 84, Color::hex(0x42a5f5), "🔊"), "image/word/ui2_Z.png");
        ok &= save(ctx, art::roundButton(ctx, 84, Color::hex(0xffca28), "💡"), "image/word/ui2_W.png");
        ok &= save(ctx, art::roundButton(ctx, 90, Color::hex(0x26c6da), "back"), "image/word/ui2_H.png");
        ok &= save(ctx, art::closeButton(72), "image/icon_esc.png");
        ok &= save(ctx, art::closeButton(64), "image/tk.png");
        ok &= save(ctx, art::closeButton(64), "image/babydialog/icon_wf.png");
        return ok;
    });
    // Nine-slice frames: caps of 80 for the big panels, 35 for the result's count panel.
    add("frames", [](const Context& ctx) {
        bool ok =
            save(ctx, panel(170, 170, 44, 14, Color::hex(0xffb74d), kCream), "image/Lumo_UI1_frameBG2.png");
        ok &= save(ctx, panel(170, 170, 50, 10, Color::hex(0x64b5f6), kWhite),
                   "image/babydialog/word_frame.png");
        ok &= save(ctx, panel(80, 80, 24, 6, Color::hex(0xffcc80), Color::hex(0xfffdf5)), "image/know1.png");
        ok &= dashedFrame(ctx, "image/common/xiaokuang.png", 440, 270, Color::hex(0xffb74d));
        ok &= resultBackground(ctx);
        ok &= studyPanel(ctx) & slot(ctx) & topFrame(ctx) & glow(ctx);
        ok &= save(ctx, art::button(ctx, 300, 60, Color::hex(0xffcc80)), "image/Lumo_learnbtn.png");
        return ok;
    });
    // Push buttons and their labels.
    add("buttons", [](const Context& ctx) {
        bool ok = pill(ctx, "image/common/Lumo_UI1_icon_s1.png", 254, 90, kGreen, "");
        ok &= pill(ctx, "image/common/frameBG1_2.png", 254, 90, kOrange, "");
        ok &= pill(ctx, "image/bigdialog/Lumo_UI1_icon_s2.png", 220, 80, kOrange, "");
        ok &= label(ctx, "image/Lumo_UI1_icon_s2.png", "学习", 40, kWhite, Color::hex(0x2e7d32));
        ok &= label(ctx, "image/danyuan.png", "单元测验", 38, kWhite, Color::hex(0x2e7d32));
        ok &= label(ctx, "image/kaishi.png", "开始学习", 38, kWhite, Color::hex(0xe65100));
        {  // on the enter button from 130 left of its middle to the house's name 10 left of it
            SurfacePtr t = art::text(ctx, "进入", 34, kWhite, Color::hex(0xbf360c), 4);
            Canvas k(114, t->h);
            // Right-aligned: the text ends at the canvas edge whatever its width, so the gap to
            // the house's name stays the same. A text 80 wide would start at 34.
            k.blit(t.get(), 114.0f - t->w, 0, static_cast<float>(t->w), static_cast<float>(t->h));
            ok &= ctx.save(k, "image/bigdialog/come_in.png");
        }
        ok &= pill(ctx, "image/knowicon.png", 220, 80, kGreen, "确定");
        ok &= arrow(ctx, "image/Lumo_UI1_frameBG1_2.png", true) &
              arrow(ctx, "image/Lumo_UI1_frameBG1_4.png", false);
        Canvas st(56, 56);
        st.star(28, 29, 26, 5, 0.48f, Color::hex(0xffd54f));
        // The smaller, paler star on the same centre leaves the first one visible as a border.
        st.star(28, 29, 18, 5, 0.48f, Color::hex(0xfff59d));
        ok &= ctx.save(st, "image/Lumo_UI1_frameBG1_3.png");
        return ok & checkMark(ctx);
    });
    // The test result: labels and the four digit sets.
    add("result", [](const Context& ctx) {
        bool ok = label(ctx, "image/know7.png", "测验结果", 40, Color::hex(0xef6c00));
        ok &= label(ctx, "image/know2.png", "答对", 32, Color::hex(0x2e7d32));
        ok &= label(ctx, "image/know3.png", "答错", 32, Color::hex(0xc62828));
        ok &= label(ctx, "image/know4.png", "正确率", 34, Color::hex(0x6a1b9a));
        ok &= label(ctx, "image/know5.png", "用时", 32, Color::hex(0x1565c0));
        ok &= digits(ctx, "image/p", 56, Color::hex(0xff9800), kWhite);
        // The bare name "p.png" sits beside p0.png to p9.png from the digit set without replacing
        // any of them. "t.png" below does the same for the time digits.
        ok &= label(ctx, "image/p.png", "%", 48, Color::hex(0xff9800));
        ok &= digits(ctx, "image/r", 40, Color::hex(0x43a047), kWhite);
        ok &= digits(ctx, "image/w", 40, Color::hex(0xe53935), kWhite);
        ok &= digits(ctx, "image/t", 34, Color::hex(0x1e88e5), kWhite);
        ok &= label(ctx, "image/t.png", ":", 34, Color::hex(0x1e88e5));
        return ok;
    });
    add("settings", [](const Context& ctx) {
        bool ok = save(ctx, art::roundButton(ctx, 70, Color::hex(0xff8a65), "🎵"), "image/set/set1.png");
        ok &= save(ctx, art::roundButton(ctx, 70, Color::hex(0x4fc3f7), "🔊"), "image/set/set2.png");
        // Each toggle is a pair of images of the same size, one on and one off. The numbers of a
        // pair are not neighbours: set5 goes with set8, and set6 with set7.
        ok &= toggle(ctx, "image/set/set5.png", true) & toggle(ctx, "image/set/set8.png", false);
        ok &= toggle(ctx, "image/set/set6.png", true) & toggle(ctx, "image/set/set7.png", false);
        ok &= set9(ctx);
        ok &= tab(ctx, "image/set/set12.png", Color::hex(0xff8a65), "家长必读");
        ok &= tab(ctx, "image/set/set11.png", Color::hex(0x4db6ac), "休息提醒");
        ok &= tab(ctx, "image/set/set10.png", Color::hex(0x64b5f6), "声音");
        ok &= tab(ctx, "image/set/en_tuijian.png", Color::hex(0xba68c8), "推荐");
        ok &= radio(ctx, "image/set/set13.png", true) & radio(ctx, "image/set/set14.png", false);
        ok &= save(ctx, art::button(ctx, 200, 92, Color::hex(0xffe0b2)), "image/set/set15.png");
        ok &= label(ctx, "image/set/set16.png", "30分钟", 34, kInk);
        ok &= label(ctx, "image/set/set17.png", "20分钟", 34, kInk);
        ok &= label(ctx, "image/set/set18.png", "10分钟", 34, kInk);
        ok &= pill(ctx, "image/set/en_tuijian_02.png", 200, 70, kOrange, "去看看");
        ok &= appIcon(ctx, "image/set/cn_tuijian_03.png", Color::hex(0x4fc3f7), "🔤", "字母乐园");
        ok &= appIcon(ctx, "image/set/en_tuijian_07.png", Color::hex(0x81c784), "🔢", "数字王国");
        ok &= appIcon(ctx, "image/set/en_tuijian_05.png", Color::hex(0xffb74d), "🎨", "小小画家");
        ok &= pill(ctx, "image/set/en_tuijian_06.png", 150, 70, Color::hex(0xec407a), "推荐", "🎁");
        // The advert is drawn even if something above failed, because & evaluates both sides.
        return ok & advert(ctx);
    });
    add("dialogs", [](const Context& ctx) {
        bool ok = reminderTexts(ctx) & role(ctx);
        Canvas bunting(761, 70);
        bunting.polyline({{10, 12}, {380, 30}, {751, 12}}, 3, Color::hex(0x8d6e63));
        uint32_t cols[] = {0xff6f61, 0xffd54f, 0x4fc3f7, 0x81c784, 0xba68c8};
        for (int i = 0; i < 15; ++i) {
            // The flags hang along the cord, which sags towards the middle. The eighth flag, at x
            // = 380, gets y = 30, the cord's lowest point, while the first, at x = 30, gets about
            // 15.
            float x = 30 + i * 50.0f, y = 14 + 16 * (1 - std::abs((x - 380) / 370.0f));
            std::vector<Point> flag{{x - 18, y}, {x + 18, y}, {x, y + 38}};
            bunting.polygon(flag, Color::hex(cols[i % 5]));
        }
        ok &= ctx.save(bunting, "image/bigdialog/house_d.png");
        ok &= save(ctx, art::rays(600, Color::hex(0xffeb3b, 0.55f), 12), "image/bigdialog/light.png");
        ok &= save(ctx, art::rays(600, Color::hex(0xffffff, 0.45f), 18), "image/bigdialog/light_2.png");
        ok &= save(ctx, art::rays(700, Color::hex(0xffeb3b, 0.55f), 14), "image/right/light_1.png");
        ok &= save(ctx, art::rays(700, Color::hex(0xffffff, 0.45f), 20), "image/right/light_2.png");
        // The line break splits the text into two lines that are measured separately, so breaking
        // a long sentence allows larger letters.
        ok &= guideLabel(ctx, 1, "小朋友，跟着小熊学单词吧！\n把字母拖到正确的位置哦。");
        // The map's guide and the test's guide share this one.
        ok &= guideLabel(ctx, 2, "点脚印，小熊走过去；\n点小屋，进去学单词；\n测验时，点出对的图片！");
        return ok;
    });
    // This function and the next already have the signature of a Step, so they are passed directly
    // without a lambda.
    add("title", login);
    add("core", core);
}
