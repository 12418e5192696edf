/*
 * Paints shared pictures in layers on a Canvas, later shapes covering earlier ones, and hands the
 * finished surface over with release(). Sizes are mostly shares of the picture's width or height,
 * while some rims and edges are fixed pixel counts. A card picture starts from a text description
 * found by house and card number: it is split at the colons, turned into an emoji, a paint splash
 * or a drawn object, then shadowed and laid over the glow. An emoji the font lacks comes back as a
 * null surface, which is tested before use and replaced by a badge, a drawn head or nothing.
 */
#include "tools/assetgen/Drawings.h"

#include <cmath>
#include <sstream>

#include "pimberly/config/ContentTables.h"

namespace art {

namespace {

// Indexed by house - 1, like the emoji below. The two lists must keep the same order and hold one
// entry per house: a short list would still compile, with zeros, or null pointers for the emoji,
// in the places left over.
constexpr uint32_t kHouseColors[kHouseCount] = {0x6cc24a, 0xff6f61, 0xffa726, 0xf9b000, 0xff77a9,
                                                0xa57cf5, 0x3fbf7f, 0x8bc34a, 0x42b4f4, 0x4a86ff,
                                                0x1fbfae, 0x7b83f7, 0xec5f9a};
const char* const kHouseEmoji[kHouseCount] = {"🐞",    "🍎",    "🦁", "🍔", "🏠",      "🧸", "🌳",
                                              "🥕", "🩺", "🚌",    "🏫", "✏️", "👗"};

// An empty string gives no parts at all, and a separator at the very end adds no empty part: "a:"
// gives one part, "a::b" gives three. cardPicture picks its branch by this count.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, sep)) {
        out.push_back(part);
    }
    return out;
}

const Color kInk = Color::hex(0x4a3b32);
const Color kWhite = Color::hex(0xffffff);

// Splash of paint in a colour, with a darker rim so that white shows too.
SurfacePtr paintSplash(Color c, int size) {
    Canvas k(size, size);
    float s = static_cast<float>(size);
    Color rim = c.darker(0.35f);
    // The channels run from 0 to 1, so white sums to 3.0 and takes the grey rim, while a full
    // yellow sums to 2.0 and keeps a darker shade of itself.
    if (c.r + c.g + c.b > 2.6f) {
        rim = Color::hex(0xb0b8c4);
    }
    struct Blob {
        float x, y, r;
    };
    std::vector<Blob> blobs{{0.5f, 0.5f, 0.30f},   {0.30f, 0.36f, 0.13f}, {0.70f, 0.33f, 0.12f},
                            {0.74f, 0.62f, 0.14f}, {0.36f, 0.70f, 0.12f}, {0.52f, 0.25f, 0.10f},
                            {0.18f, 0.56f, 0.06f}, {0.84f, 0.46f, 0.05f}, {0.56f, 0.82f, 0.06f},
                            {0.22f, 0.22f, 0.04f}, {0.83f, 0.82f, 0.045f}};
    // All rims go down before any fill. In a single pass the rim of a later blob would cut across
    // the blobs already filled, and the splash would look like separate balls.
    for (auto b : blobs) {
        k.circle(b.x * s, b.y * s, b.r * s + 4, rim);
    }
    for (auto b : blobs) {
        k.circle(b.x * s, b.y * s, b.r * s, c);
    }
    k.ellipse(0.42f * s, 0.40f * s, 0.09f * s, 0.05f * s, kWhite.withAlpha(0.55f));  // shine
    return k.release();
}

}  // namespace

// Turns each point back by `angle` into the ellipse's own axes and scales it so that the edge lies
// at length 1. The result is negative inside, zero on the edge and positive outside. With rx 24,
// ry 8 and no turn, a point 12 right of the centre gives (0.5 - 1) * 8 = -4. Both radii must be
// above zero, since they divide. As y grows downward, a positive angle turns the shape clockwise.
void ellipseRot(Canvas& c, float cx, float cy, float rx, float ry, float angle, const Paint& p) {
    float r = std::max(rx, ry), m = std::min(rx, ry);
    float ca = std::cos(angle), sa = std::sin(angle);
    // The box uses the larger radius on both axes, so the ellipse fits in it at any angle.
    c.fillSdf(
        cx - r, cy - r, cx + r, cy + r,
        [=](float x, float y) {
            float dx = x - cx, dy = y - cy;
            float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
            return (std::sqrt(u * u + v * v) - 1) * m;
        },
        p);
}

Color houseColor(int house) {
    // Numbers outside the range take the nearest house: 0 gives the first one, anything too high
    // the last.
    return Color::hex(kHouseColors[std::clamp(house, 1, kHouseCount) - 1]);
}
std::string houseEmoji(int house) {
    return kHouseEmoji[std::clamp(house, 1, kHouseCount) - 1];
}
std::string houseName(int house) {
    const auto& texts = contentTable("pimberly.config.languarge_cn");
    // nameText counts from 1, hence the n - 1 below. A table that is no array, or is too short,
    // gives an empty name.
    int n = kHouseTable[std::clamp(house, 1, kHouseCount) - 1].nameText;
    return texts.is_array() && n <= static_cast<int>(texts.size()) ? texts[n - 1].get<std::string>() : "";
}

// `house` and `card` count from 1 and are not clamped here, unlike in houseColor, so the caller
// must pass a valid house and a card of at least 1.
const nlohmann::json& cardInfo(const Context& ctx, int house, int card) {
    // Static, because the function returns a reference: a local object would be gone before the
    // caller could read it.
    static const nlohmann::json empty = nlohmann::json::object();
    std::string module(kHouseTable[house - 1].wordModule);
    if (!ctx.art.contains(module) || !ctx.art[module].is_array() ||
        card > static_cast<int>(ctx.art[module].size())) {
        return empty;
    }
    return ctx.art[module][card - 1];
}

SurfacePtr emoji(const Context& ctx, const std::string& e, int size) {
    SurfacePtr raw = ctx.fonts->emoji(e);
    if (!raw) {
        return raw;
    }
    // The result measures size × size whatever the shape of the glyph, so callers can place it by
    // its box alone.
    Canvas c(size, size);
    c.blitFit(raw.get(), size / 2.0f, size / 2.0f, static_cast<float>(size), static_cast<float>(size));
    return c.release();
}

// The description takes one of these forms: a bare emoji, tint:emoji:colour, group:emoji:emoji and
// so on, ring:emoji:x:y, paint:colour or draw:name. Both the keyword and the number of parts must
// fit. Anything else leaves `pic` null and ends in the letter badge.
SurfacePtr cardPicture(const Context& ctx, int house, int card, int size, bool glow) {
    const auto& info = cardInfo(ctx, house, card);
    std::string desc = info.value("art", std::string());
    std::vector<std::string> parts = split(desc, ':');
    float s = static_cast<float>(size);
    Canvas c(size, size);
    SurfacePtr pic{nullptr, &SDL_FreeSurface};
    if (glow && (parts.empty() || parts[0] != "paint")) {
        // Soft round glow behind the object.
        c.circle(s / 2, s / 2, s * 0.47f,
                 Paint::radial(houseColor(house).lighter(0.82f), houseColor(house).lighter(0.55f), s / 2,
                               s / 2, s * 0.47f));
    }
    if (parts.size() == 1) {
        // Whole-number arithmetic: a size of 230 gives 230 * 86 / 100 = 197. The paint splash
        // below is made at the full size instead, and gets no glow.
        pic = emoji(ctx, parts[0], size * 86 / 100);
    } else if (parts.size() == 3 && parts[0] == "tint") {
        pic = emoji(ctx, parts[1], size * 86 / 100);
        if (pic) {
            tintSurface(pic.get(), Color::parse(parts[2]));
        }
    } else if (parts.size() >= 3 && parts[0] == "group") {
        // Several emoji in a row, overlapping a little, the middle one in front.
        int n = static_cast<int>(parts.size()) - 1;
        // The step is chosen so that the last emoji ends at the right edge. At size 230, three
        // emoji are 105.8 wide and 62.1 apart, so the last runs from 124.2 to 230; two are 138
        // wide and 92 apart.
        float each = s * (n == 2 ? 0.60f : 0.46f), step = (s - each) / std::max(1, n - 1);
        Canvas row(size, size);
        for (int i = 0; i < n; ++i) {
            // Works from both ends inwards: three emoji are drawn in the order 0, 2, 1 and four in
            // the order 0, 3, 1, 2. What is drawn last lies on top.
            int k = (i % 2 == 0) ? i / 2 : n - 1 - i / 2;  // outer ones first
            SurfacePtr e = emoji(ctx, parts[k + 1], static_cast<int>(each));
            if (!e) {
                // The seat stays empty and the others keep their places.
                continue;
            }
            // A pair is staggered, the left one higher than the right; longer rows stand level.
            float y = n == 2 ? (k == 0 ? s * 0.10f : s * 0.30f) : s * 0.27f;
            row.blit(e.get(), k * step, y, each, each);
        }
        pic = row.release();
    } else if (parts.size() == 4 && parts[0] == "ring") {
        pic = emoji(ctx, parts[1], size * 86 / 100);
        if (pic) {
            // The canvas takes the surface over, so `pic` is empty until release() gives it back
            // below.
            Canvas marked(std::move(pic));
            // The mark's centre as a share of the picture (from its top left); a white edge keeps
            // it seen on red hair as on a yellow foot.
            float rx = std::stof(parts[2]) * marked.width(), ry = std::stof(parts[3]) * marked.height();
            float r = marked.width() * 0.14f, w = marked.width() * 0.035f;
            // The wider white ring has to come first; drawn second, it would cover the red one.
            marked.ring(rx, ry, r, w * 1.8f, kWhite);
            marked.ring(rx, ry, r, w, Color::hex(0xff3b30));
            pic = marked.release();
        }
    } else if (parts.size() == 2 && parts[0] == "paint") {
        pic = paintSplash(Color::parse(parts[1]), size);
    } else if (parts.size() == 2 && parts[0] == "draw") {
        pic = drawnObject(parts[1], size * 86 / 100);
    }
    // Reached by an empty description, a wrong number of parts, a glyph the font lacks or an
    // unknown drawing name. The badge is painted straight onto `c`, over the glow, and returned
    // without the shadow.
    if (!pic) {
        // No emoji and no drawing: the word's first letter on a badge.
        std::string word = wordRow(house, card).value("word", std::string("?"));
        c.circle(s / 2, s / 2, s * 0.36f, houseColor(house));
        // Takes a single byte, which is a whole letter in a word spelt in ASCII.
        SurfacePtr letter =
            ctx.fonts->text(word.substr(0, 1), size / 2, kWhite, 4, houseColor(house).darker(0.3f));
        c.blitFit(letter.get(), s / 2, s / 2, s * 0.6f, s * 0.6f);
        return c.release();
    }
    // A soft shadow under the object lifts it off the card.
    Canvas shadowed(pic->w, pic->h);
    shadowed.blit(pic.get(), 0, 0, static_cast<float>(pic->w), static_cast<float>(pic->h));
    // The last argument is 3 at size 230 and never falls below 2, which matters for sizes under
    // 120.
    shadowed.dropShadow(0, s * 0.02f, 0.25f, std::max(2, size / 60));
    c.blitFit(shadowed.surface(), s / 2, s / 2, s, s);
    return c.release();
}

SurfacePtr text(const Context& ctx, const std::string& s, int size, Color color, Color outline,
                int outlineWidth) {
    // Only text with a line break goes through lines(), which also takes a spacing: a sixth of the
    // type size, so 10 at size 60.
    if (s.find('\n') != std::string::npos) {
        return ctx.fonts->lines(s, size, color, outlineWidth, outline, size / 6);
    }
    return ctx.fonts->text(s, size, color, outlineWidth, outline);
}

// The lit face is 6 pixels shorter than the button, and the darker shape behind it shows below as
// the edge. Icon and label are therefore centred on (h - 6) / 2, not h / 2: at a height of 100
// that is 47.
SurfacePtr button(const Context& ctx, int w, int h, Color c, const std::string& label,
                  const std::string& icon) {
    Canvas k(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.45f;
    k.roundRect(0, 3, fw, fh - 3, r, c.darker(0.28f));  // the button's lower edge
    k.roundRect(0, 0, fw, fh - 6, r, Paint::vertical(c.lighter(0.25f), c, 0, fh - 6));
    k.roundRectRing(0, 0, fw, fh - 6, r, 3, kWhite.withAlpha(0.8f));
    k.roundRect(fw * 0.12f, fh * 0.10f, fw * 0.76f, fh * 0.22f, fh * 0.11f,
                kWhite.withAlpha(0.35f));  // shine
    float tx = fw / 2;
    if (!icon.empty()) {
        SurfacePtr e = emoji(ctx, icon, static_cast<int>(fh * 0.62f));
        if (e) {
            float ex = label.empty() ? fw / 2 : fh * 0.55f;
            k.blitFit(e.get(), ex, (fh - 6) / 2, fh * 0.62f, fh * 0.62f);
            // Centres the label in the space right of the icon's middle. For a 300 × 100 button
            // the icon spans 24 to 86 and the label's centre is 55 + 245 / 2 = 177.5. The width
            // allowed below is 300 - 120 = 180, so the longest label starts at 87.5, just clear of
            // the icon.
            tx = label.empty() ? tx : fh * 0.55f + (fw - fh * 0.55f) / 2;
        }
    }
    if (!label.empty()) {
        int avail = static_cast<int>(icon.empty() ? fw * 0.84f : fw - fh * 1.2f);
        int size = ctx.fonts->fitSize(label, static_cast<int>(fh * 0.46f), avail);
        SurfacePtr t = ctx.fonts->text(label, size, kWhite, 3, c.darker(0.45f));
        if (t) {
            k.blit(t.get(), tx - t->w / 2.0f, (fh - 6) / 2 - t->h / 2.0f, static_cast<float>(t->w),
                   static_cast<float>(t->h));
        }
    }
    return k.release();
}

SurfacePtr roundButton(const Context& ctx, int size, Color c, const std::string& icon) {
    Canvas k(size, size);
    float s = static_cast<float>(size), r = s / 2 - 2;
    // Lowered by 3 with radius r - 1, the shade ends exactly at the picture's lower edge: at size
    // 100 its centre is at 53 and its radius 47. A larger offset would be cut off.
    k.circle(s / 2, s / 2 + 3, r - 1, c.darker(0.3f));
    k.circle(s / 2, s / 2, r - 2, Paint::vertical(c.lighter(0.3f), c, 0, s));
    k.ring(s / 2, s / 2, r - 3.5f, 3, kWhite.withAlpha(0.9f));
    if (icon == "back") {
        // A bold white arrow pointing left: emoji arrows come in boxes of their own.
        Color edge = c.darker(0.35f);
        // Two passes over the same arrow: first grown by 3% in the edge colour, then at its true
        // size in white, which leaves an outline. The tip grows by 1.4 times as much because a
        // sharp corner needs more room than a straight side.
        for (auto [paint, grow] : {std::pair{Paint(edge), s * 0.03f}, std::pair{Paint(kWhite), 0.0f}}) {
            std::vector<Point> head{{s * 0.22f - grow * 1.4f, s * 0.5f},
                                    {s * 0.50f + grow * 0.4f, s * 0.25f - grow * 1.2f},
                                    {s * 0.50f + grow * 0.4f, s * 0.75f + grow * 1.2f}};
            k.polygon(head, paint);
            // The shaft starts at 0.44, inside the head that ends at 0.50, so no seam shows
            // between them.
            k.roundRect(s * 0.44f - grow, s * 0.41f - grow, s * 0.36f + 2 * grow, s * 0.18f + 2 * grow,
                        s * 0.05f, paint);
        }
        return k.release();
    }
    // The icon on a white disc, so that grey and dark emoji read on any colour.
    k.circle(s / 2, s / 2, s * 0.34f, kWhite.withAlpha(0.92f));
    if (SurfacePtr e = emoji(ctx, icon, static_cast<int>(s * 0.5f))) {
        k.blitFit(e.get(), s / 2, s / 2, s * 0.5f, s * 0.5f);
    }
    return k.release();
}

SurfacePtr closeButton(int size) {
    Canvas k(size, size);
    float s = static_cast<float>(size), r = s / 2 - 2;
    Color red = Color::hex(0xff5a5f);
    k.circle(s / 2, s / 2 + 2, r - 1, red.darker(0.3f));
    k.circle(s / 2, s / 2, r - 2, Paint::vertical(red.lighter(0.25f), red, 0, s));
    k.ring(s / 2, s / 2, r - 3.5f, 3, kWhite);
    float d = s * 0.18f;
    k.line(s / 2 - d, s / 2 - d, s / 2 + d, s / 2 + d, s * 0.12f, kWhite);
    k.line(s / 2 + d, s / 2 - d, s / 2 - d, s / 2 + d, s * 0.12f, kWhite);
    return k.release();
}

// Painted from back to front, so the order of the blocks matters: the roof covers the top of the
// walls, the eaves cover the foot of the roof, and the sign goes over both.
SurfacePtr building(const Context& ctx, int house, int w, int h) {
    Canvas k(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Color c = houseColor(house);
    Color wall = c.lighter(0.72f), roof = c.darker(0.08f);
    // Shadow on the ground.
    k.ellipse(fw / 2, fh * 0.93f, fw * 0.44f, fh * 0.05f, Color::hex(0x000000, 0.16f));
    // Walls.
    k.roundRect(fw * 0.14f, fh * 0.42f, fw * 0.72f, fh * 0.50f, fw * 0.06f, c.darker(0.25f));
    // Slightly narrower and shorter than the dark shape before it, which is left showing as a rim
    // at the sides and bottom.
    k.roundRect(fw * 0.15f, fh * 0.42f, fw * 0.70f, fh * 0.48f, fw * 0.06f,
                Paint::vertical(wall, wall.darker(0.06f), fh * 0.42f, fh * 0.9f));
    // Roof: a rounded triangle with eaves.
    std::vector<Point> roofPts{{fw * 0.04f, fh * 0.47f}, {fw * 0.5f, fh * 0.06f}, {fw * 0.96f, fh * 0.47f}};
    k.polygon(roofPts, c.darker(0.3f));
    std::vector<Point> inner{{fw * 0.09f, fh * 0.44f}, {fw * 0.5f, fh * 0.10f}, {fw * 0.91f, fh * 0.44f}};
    k.polygon(inner, Paint::vertical(roof.lighter(0.2f), roof, fh * 0.1f, fh * 0.44f));
    k.roundRect(fw * 0.02f, fh * 0.43f, fw * 0.96f, fh * 0.06f, fh * 0.03f, c.darker(0.3f));
    // Door and windows.
    k.roundRect(fw * 0.42f, fh * 0.64f, fw * 0.16f, fh * 0.27f, fw * 0.07f, Color::hex(0x9c6b3c));
    k.circle(fw * 0.545f, fh * 0.79f, fw * 0.012f, Color::hex(0xffd54f));
    // Left edges of the windows. With a width of 0.16 they span 0.21 to 0.37 and 0.63 to 0.79,
    // mirrored about the door in the middle.
    for (float x : {0.21f, 0.63f}) {
        k.roundRect(fw * x, fh * 0.62f, fw * 0.16f, fh * 0.13f, fw * 0.03f, Color::hex(0xffffff));
        k.roundRect(fw * x + 3, fh * 0.62f + 3, fw * 0.16f - 6, fh * 0.13f - 6, fw * 0.025f,
                    Color::hex(0x8fd3ff));
        k.line(fw * (x + 0.08f), fh * 0.62f + 3, fw * (x + 0.08f), fh * 0.75f - 3, 2.5f, kWhite);
    }
    // The sign: a white disc with the category's emoji, under the roof's top.
    float sr = fw * 0.15f;
    k.circle(fw / 2, fh * 0.31f, sr + 3, c.darker(0.3f));
    k.circle(fw / 2, fh * 0.31f, sr, kWhite);
    if (SurfacePtr e = emoji(ctx, houseEmoji(house), static_cast<int>(sr * 1.5f))) {
        k.blitFit(e.get(), fw / 2, fh * 0.31f, sr * 1.5f, sr * 1.5f);
    }
    return k.release();
}

SurfacePtr rays(int size, Color c, int count) {
    Canvas k(size, size);
    float s = static_cast<float>(size), cx = s / 2;
    for (int i = 0; i < count; ++i) {
        // A ray is as wide as the gap after it: with a count of 12, each covers 15 degrees and a
        // new one starts every 30.
        float a0 = static_cast<float>(2 * M_PI * i / count), a1 = a0 + static_cast<float>(M_PI / count);
        // The corners lie a full `size` from the centre, well outside the picture. The fade below
        // reaches zero at half the size, so the straight outer side of a triangle is not seen.
        std::vector<Point> tri{{cx, cx},
                               {cx + s * std::cos(a0), cx + s * std::sin(a0)},
                               {cx + s * std::cos(a1), cx + s * std::sin(a1)}};
        k.polygon(tri, Paint([=](float x, float y) {
                      // `cx` serves for y as well, the picture being square. Halfway out, d is 0.5
                      // and the colour keeps half of its own alpha.
                      float d = std::hypot(x - cx, y - cx) / (s / 2);
                      return c.withAlpha(c.a * std::clamp(1.0f - d, 0.0f, 1.0f));
                  }));
    }
    return k.release();
}

namespace {

// The colour font's polar bear frowns; the game's bear smiles. The muzzle is painted over where
// the frown was (in its own colour, read beside it) and an open smile is drawn in its place.
SurfacePtr smiling(SurfacePtr face, int size) {
    Canvas k(std::move(face));
    float s = static_cast<float>(size);
    // Finds one pixel by bytes: the row times the pitch, plus the column times 4, for a surface of
    // four bytes per pixel starting with red. The pitch must be used rather than width * 4, since
    // rows may be padded. The face has to be size × size, as emoji() makes it. The point lies at
    // 0.66, below the patch that ends at 0.638, so it reads the muzzle beside the frown.
    const auto* px = static_cast<const uint8_t*>(k.surface()->pixels) +
                     static_cast<int>(s * 0.66f) * k.surface()->pitch + static_cast<int>(s * 0.5f) * 4;
    Color muzzle{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
    k.ellipse(s * 0.5f, s * 0.582f, s * 0.128f, s * 0.056f, muzzle);
    const float cx = s * 0.5f, cy = s * 0.535f, rx = s * 0.075f, ry = s * 0.07f;
    k.fillSdf(
        cx - rx, cy, cx + rx, cy + ry,
        [=](float x, float y) {
            float u = (x - cx) / rx, v = (y - cy) / ry;
            // The larger of two distances keeps only what both shapes share: the ellipse, and
            // everything below `cy`. A point 2 above that line gets at least +2 and stays outside,
            // which gives the mouth its flat top.
            return std::max((std::sqrt(u * u + v * v) - 1) * std::min(rx, ry), cy - y);
        },
        Color::hex(0x3b2a25));
    // The tongue ends at 0.68 + 0.30 = 0.98 of the mouth's depth, so it stays inside.
    k.ellipse(cx, cy + ry * 0.68f, rx * 0.52f, ry * 0.3f, Color::hex(0xff8a80));
    return k.release();
}

}  // namespace

SurfacePtr bearHead(const Context& ctx, int size) {
    if (SurfacePtr e = emoji(ctx, "🐻‍❄️", size)) {
        return smiling(std::move(e), size);
    }
    Canvas k(size, size);
    float s = static_cast<float>(size);
    Color fur = Color::hex(0xfdfdfd), line = Color::hex(0xc9d3dc);
    // The ears come before the head, which covers their inner halves. Each shape is a grey disc
    // with a slightly smaller white one on it, so that white fur keeps an outline on a white
    // ground.
    for (float x : {0.24f, 0.76f}) {
        k.circle(s * x, s * 0.24f, s * 0.14f, line);
        k.circle(s * x, s * 0.24f, s * 0.12f, fur);
    }
    k.circle(s / 2, s * 0.54f, s * 0.40f, line);
    k.circle(s / 2, s * 0.54f, s * 0.38f, fur);
    k.circle(s * 0.36f, s * 0.48f, s * 0.045f, kInk);
    k.circle(s * 0.64f, s * 0.48f, s * 0.045f, kInk);
    k.ellipse(s / 2, s * 0.66f, s * 0.13f, s * 0.10f, Color::hex(0xf1f1f1));
    k.ellipse(s / 2, s * 0.62f, s * 0.05f, s * 0.035f, kInk);
    return k.release();
}

SurfacePtr bearBody(int w, int h) {
    Canvas k(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    k.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, Color::hex(0xc9d3dc));
    k.ellipse(fw / 2, fh / 2, fw / 2 - 3, fh / 2 - 3, Color::hex(0xfdfdfd));
    k.ellipse(fw / 2, fh * 0.56f, fw * 0.28f, fh * 0.30f, Color::hex(0xf3efe6));  // belly
    // A red scarf makes the bear the game's own.
    k.roundRect(fw * 0.12f, fh * 0.02f, fw * 0.76f, fh * 0.16f, fh * 0.08f, Color::hex(0xff5a5f));
    k.roundRect(fw * 0.58f, fh * 0.08f, fw * 0.14f, fh * 0.30f, fw * 0.06f, Color::hex(0xe84a50));
    return k.release();
}

SurfacePtr bearLimb(int w, int h) {
    Canvas k(w, h);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A corner radius of half the width rounds the ends fully as long as the limb is at least as
    // tall as it is wide. The pad sits at the lower end, so the limb hangs from its top.
    k.roundRect(0, 0, fw, fh, fw / 2, Color::hex(0xc9d3dc));
    k.roundRect(2, 2, fw - 4, fh - 4, fw / 2 - 2, Color::hex(0xfdfdfd));
    k.ellipse(fw / 2, fh - fw * 0.45f, fw * 0.28f, fw * 0.2f, Color::hex(0xe8dfe0));  // paw pad
    return k.release();
}

}  // namespace art
