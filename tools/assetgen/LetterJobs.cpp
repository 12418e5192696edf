// Letter tiles, their outlines on the slots and their drag animations. Capitals are tiles of their
// own: gold-rimmed, so that a child sees at once that the letter is big.
#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Armature.h"
#include "tools/assetgen/Drawings.h"

namespace {

// A tile fits a slot (106 wide, 86 when the slots shrink to 0.81 for long words) and the test's
// word row of ten tiles edge to edge.
constexpr int kTile = 86;
constexpr int kGlyph = 62;

constexpr uint32_t kTileColors[] = {0xff6f61, 0xffa726, 0xfdd835, 0x66bb6a,
                                    0x26c6da, 0x42a5f5, 0xab47bc, 0xec407a};

Color tileColor(char letter) {
    int i = (letter >= 'a' ? letter - 'a' : letter - 'A');
    return Color::hex(kTileColors[i % 8]);
}

SurfacePtr tile(const Context& ctx, char letter) {
    bool capital = letter >= 'A' && letter <= 'Z';
    Color c = capital ? Color::hex(0x7e57c2) : tileColor(letter);
    Canvas k(kTile, kTile);
    float s = kTile;
    k.roundRect(1, 4, s - 2, s - 4, 18, c.darker(0.3f));
    k.roundRect(1, 1, s - 2, s - 6, 18, Paint::vertical(c.lighter(0.3f), c, 0, s));
    k.roundRectRing(1, 1, s - 2, s - 6, 18, capital ? 5.0f : 3.0f,
                    capital ? Color::hex(0xffd54f) : Color::hex(0xffffff, 0.85f));
    k.roundRect(14, 7, s - 28, 12, 6, Color::hex(0xffffff, 0.3f));
    SurfacePtr g = ctx.fonts->text(std::string(1, letter), kGlyph, Color::hex(0xffffff), 4, c.darker(0.45f));
    if (g) {
        k.blit(g.get(), s / 2 - g->w / 2.0f, (s - 6) / 2 - g->h / 2.0f, static_cast<float>(g->w),
               static_cast<float>(g->h));
    }
    if (capital) {
        k.star(s - 15, 15, 8, 5, 0.45f, Color::hex(0xffd54f));
    }
    return k.release();
}

// The letter's ghost: the shape to fill, drawn where the tile's letter will stand.
SurfacePtr outline(const Context& ctx, char letter) {
    Canvas k(kTile, kTile);
    SurfacePtr g = ctx.fonts->text(std::string(1, letter), kGlyph, Color::hex(0xe3eaf5, 0.95f), 4,
                                   Color::hex(0x8ea3c7, 0.95f));
    if (g) {
        k.blit(g.get(), kTile / 2.0f - g->w / 2.0f, (kTile - 6) / 2.0f - g->h / 2.0f,
               static_cast<float>(g->w), static_cast<float>(g->h));
    }
    return k.release();
}

bool makeLetter(const Context& ctx, const std::string& id) {
    char letter = letterOfId(id);
    if (!letter) {
        return false;
    }
    SurfacePtr t = tile(ctx, letter);
    bool ok = ctx.save(t.get(), AssetNames::letterTile(id));
    ok &= ctx.save(outline(ctx, letter).get(), AssetNames::letterOutline(id));
    // While dragged the tile is a little bigger and wiggles.
    ArmatureDesc a{AssetNames::letterArmature(id), {}, {}};
    a.bone("tile", std::move(t));
    a.movement(std::string(AssetNames::kMovement), 40, true)
        .key("tile", {.fi = 0, .cX = 1.15f, .cY = 1.15f})
        .key("tile", {.fi = 10, .cX = 1.25f, .cY = 1.25f, .rot = 0.12f})
        .key("tile", {.fi = 20, .cX = 1.15f, .cY = 1.15f})
        .key("tile", {.fi = 30, .cX = 1.25f, .cY = 1.25f, .rot = -0.12f})
        .key("tile", {.fi = 40, .cX = 1.15f, .cY = 1.15f});
    ok &= writeArmature(a, ctx.folder("ani"));
    return ok;
}

}  // namespace

void addLetterJobs(Jobs& jobs) {
    for (const auto& id : AssetNames::lettersInUse()) {
        jobs.push_back({"letter " + id, [id](const Context& ctx) { return makeLetter(ctx, id); }});
    }
}
