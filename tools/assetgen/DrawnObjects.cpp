// Pictures for the words that have no emoji, drawn from rounded shapes.
#include <cmath>
#include <map>

#include "tools/assetgen/Drawings.h"

namespace art {

namespace {

using Draw = void (*)(Canvas&, float);

const Color kInk = Color::hex(0x4a3b32);
const Color kWhite = Color::hex(0xffffff);
Color hex(uint32_t v) {
    return Color::hex(v);
}

// As in the drawings that follow, positions are shares of `s`, the side of a square picture, with
// y growing downward. What is drawn later covers what came before, so moving a line can hide a
// part.
void dragonfly(Canvas& k, float s) {
    Color wing = hex(0xbfe9ff).withAlpha(0.75f), rim = hex(0x5aa9d6);
    // Each pair holds a height and a tilt; the right wing takes the tilt negated, which mirrors
    // the left one. The wing is a little smaller than the rim under it and partly clear, so the
    // rim's blue shines through.
    for (auto [y, a] : {std::pair{0.38f, -0.35f}, std::pair{0.52f, 0.30f}}) {
        ellipseRot(k, s * 0.30f, s * y, s * 0.24f, s * 0.08f, a, rim);
        ellipseRot(k, s * 0.30f, s * y, s * 0.225f, s * 0.068f, a, wing);
        ellipseRot(k, s * 0.70f, s * y, s * 0.24f, s * 0.08f, -a, rim);
        ellipseRot(k, s * 0.70f, s * y, s * 0.225f, s * 0.068f, -a, wing);
    }
    // Drawn after the wings so that the body covers their inner ends.
    k.line(s * 0.5f, s * 0.40f, s * 0.5f, s * 0.92f, s * 0.07f, hex(0x1f9e8f));
    for (int i = 0; i < 6; ++i) {
        k.line(s * 0.47f, s * (0.5f + i * 0.07f), s * 0.53f, s * (0.5f + i * 0.07f), s * 0.012f,
               hex(0x127a6e));
    }
    k.circle(s * 0.5f, s * 0.33f, s * 0.075f, hex(0x23b5a3));
    k.circle(s * 0.455f, s * 0.27f, s * 0.05f, hex(0x2f4858));
    k.circle(s * 0.545f, s * 0.27f, s * 0.05f, hex(0x2f4858));
    k.circle(s * 0.445f, s * 0.26f, s * 0.016f, kWhite);
    k.circle(s * 0.535f, s * 0.26f, s * 0.016f, kWhite);
}

void yogurt(Canvas& k, float s) {
    // The corners go round the outline in order; swapping two of them would make the sides cross.
    std::vector<Point> cup{
        {s * 0.24f, s * 0.34f}, {s * 0.76f, s * 0.34f}, {s * 0.68f, s * 0.9f}, {s * 0.32f, s * 0.9f}};
    k.polygon(cup, hex(0xd9dde3));
    std::vector<Point> cupIn{
        {s * 0.26f, s * 0.35f}, {s * 0.74f, s * 0.35f}, {s * 0.665f, s * 0.885f}, {s * 0.335f, s * 0.885f}};
    // The white cup sits just inside the grey one, leaving a thin edge. Without it the cup would
    // be lost on a white card.
    k.polygon(cupIn, kWhite);
    k.roundRect(s * 0.27f, s * 0.52f, s * 0.46f, s * 0.16f, s * 0.02f, hex(0xff8fb1));
    k.circle(s * 0.42f, s * 0.60f, s * 0.035f, hex(0xe91e63));
    k.circle(s * 0.55f, s * 0.58f, s * 0.03f, hex(0xe91e63));
    k.ellipse(s * 0.5f, s * 0.34f, s * 0.27f, s * 0.06f, hex(0xff6f91));
    k.ellipse(s * 0.5f, s * 0.32f, s * 0.20f, s * 0.07f, hex(0xfff3f7));  // the cream on top
    // The spoon comes after the cream and ends at 0.33, within it, so it seems to stand in the
    // cup.
    k.line(s * 0.62f, s * 0.1f, s * 0.54f, s * 0.33f, s * 0.04f, hex(0xb0bec5));
    k.ellipse(s * 0.63f, s * 0.1f, s * 0.035f, s * 0.05f, hex(0xb0bec5));
}

void lamp(Canvas& k, float s) {
    // The glow fades to alpha 0 exactly at its radius, so it has no hard edge. Centre and radius
    // are both 0.3, so it just touches the top of the picture; a larger one would be cut off.
    k.circle(s * 0.5f, s * 0.3f, s * 0.3f,
             Paint::radial(hex(0xfff59d).withAlpha(0.8f), hex(0xfff59d).withAlpha(0), s * 0.5f, s * 0.3f,
                           s * 0.3f));
    std::vector<Point> shade{
        {s * 0.30f, s * 0.36f}, {s * 0.70f, s * 0.36f}, {s * 0.60f, s * 0.12f}, {s * 0.40f, s * 0.12f}};
    k.polygon(shade, hex(0xff9f43));
    k.roundRect(s * 0.28f, s * 0.33f, s * 0.44f, s * 0.05f, s * 0.02f, hex(0xe67e22));
    k.line(s * 0.5f, s * 0.38f, s * 0.5f, s * 0.84f, s * 0.05f, hex(0x8d6e63));
    k.ellipse(s * 0.5f, s * 0.87f, s * 0.22f, s * 0.06f, hex(0x6d4c41));
    k.ellipse(s * 0.5f, s * 0.85f, s * 0.18f, s * 0.04f, hex(0x8d6e63));
}

void table(Canvas& k, float s) {
    k.roundRect(s * 0.14f, s * 0.46f, s * 0.05f, s * 0.42f, s * 0.02f, hex(0x8d5a34));
    k.roundRect(s * 0.81f, s * 0.46f, s * 0.05f, s * 0.42f, s * 0.02f, hex(0x8d5a34));
    // The back legs are darker and end at 0.82 instead of 0.88, which makes them look further
    // away. The table top, drawn afterwards, hides the upper ends of all four.
    k.roundRect(s * 0.30f, s * 0.46f, s * 0.05f, s * 0.36f, s * 0.02f, hex(0x6f4426));
    k.roundRect(s * 0.65f, s * 0.46f, s * 0.05f, s * 0.36f, s * 0.02f, hex(0x6f4426));
    k.roundRect(s * 0.06f, s * 0.38f, s * 0.88f, s * 0.10f, s * 0.04f, hex(0xb7773f));
    k.roundRect(s * 0.06f, s * 0.38f, s * 0.88f, s * 0.04f, s * 0.02f, hex(0xd39a5c));
    // A vase of flowers on it.
    k.roundRect(s * 0.44f, s * 0.24f, s * 0.12f, s * 0.15f, s * 0.05f, hex(0x4fc3f7));
    // The u suffix makes the second value unsigned, the type hex() takes. All three stems start
    // from one point just inside the vase's mouth and fan out to the flower's own x.
    for (auto [x, c] :
         {std::pair{0.42f, 0xff6f91u}, std::pair{0.5f, 0xffd54fu}, std::pair{0.58f, 0xff8a65u}}) {
        k.line(s * 0.5f, s * 0.25f, s * x, s * 0.14f, s * 0.015f, hex(0x43a047));
        k.circle(s * x, s * 0.13f, s * 0.04f, hex(c));
    }
}

void spinningTop(Canvas& k, float s) {
    k.ellipse(s * 0.5f, s * 0.92f, s * 0.2f, s * 0.03f, hex(0x000000).withAlpha(0.15f));
    std::vector<Point> body{
        {s * 0.14f, s * 0.42f}, {s * 0.86f, s * 0.42f}, {s * 0.52f, s * 0.90f}, {s * 0.48f, s * 0.90f}};
    k.polygon(body, hex(0xe53935));
    // The band has to follow the body's slope. At y 0.52 the body's left side is at about 0.211
    // and the band starts at 0.22; at 0.64 they are at 0.296 and 0.32. A wider band would stick
    // out.
    std::vector<Point> band{
        {s * 0.22f, s * 0.52f}, {s * 0.78f, s * 0.52f}, {s * 0.68f, s * 0.64f}, {s * 0.32f, s * 0.64f}};
    k.polygon(band, hex(0xffd54f));
    k.ellipse(s * 0.5f, s * 0.42f, s * 0.36f, s * 0.10f, hex(0x1e88e5));
    k.ellipse(s * 0.5f, s * 0.40f, s * 0.30f, s * 0.07f, hex(0x64b5f6));
    k.roundRect(s * 0.46f, s * 0.14f, s * 0.08f, s * 0.26f, s * 0.04f, hex(0x8d6e63));
    // Each height gives two strokes mirrored about the middle: 0.04 to 0.12 on the left, 0.88 to
    // 0.96 on the right.
    for (float y : {0.3f, 0.5f, 0.7f}) {  // it spins
        k.line(s * 0.04f, s * y, s * 0.12f, s * (y - 0.03f), s * 0.02f, hex(0x90a4ae));
        k.line(s * 0.88f, s * (y - 0.03f), s * 0.96f, s * y, s * 0.02f, hex(0x90a4ae));
    }
}

void shoulder(Canvas& k, float s) {
    Color skin = hex(0xffd3b0);
    k.roundRect(s * 0.12f, s * 0.58f, s * 0.76f, s * 0.40f, s * 0.16f, hex(0x42a5f5));
    k.roundRect(s * 0.43f, s * 0.48f, s * 0.14f, s * 0.14f, s * 0.04f, skin);
    k.circle(s * 0.5f, s * 0.32f, s * 0.19f, skin);
    k.ellipse(s * 0.5f, s * 0.18f, s * 0.19f, s * 0.09f, hex(0x5d4037));
    k.circle(s * 0.44f, s * 0.33f, s * 0.02f, kInk);
    k.circle(s * 0.56f, s * 0.33f, s * 0.02f, kInk);
    k.line(s * 0.46f, s * 0.41f, s * 0.54f, s * 0.41f, s * 0.015f, hex(0xd9534f));
    // The rings point out the part of the body that is meant; without them the picture would only
    // show a person.
    for (float x : {0.22f, 0.78f}) {
        k.ring(s * x, s * 0.64f, s * 0.09f, s * 0.025f, hex(0xff3b30));
    }
}

void beijing(Canvas& k, float s) {
    // The gate tower: red walls under two yellow roofs, with a white arch.
    Color red = hex(0xd32f2f), yellow = hex(0xffc107);
    k.roundRect(s * 0.04f, s * 0.66f, s * 0.92f, s * 0.26f, s * 0.02f, red);
    k.roundRect(s * 0.40f, s * 0.74f, s * 0.20f, s * 0.18f, s * 0.09f, hex(0x5d1a1a));
    k.roundRect(s * 0.20f, s * 0.44f, s * 0.60f, s * 0.22f, s * 0.01f, red.lighter(0.1f));
    for (float x : {0.28f, 0.40f, 0.52f, 0.64f}) {
        k.roundRect(s * x, s * 0.50f, s * 0.07f, s * 0.12f, s * 0.01f, hex(0xffe082));
    }
    // `w` is half the width at the eaves, and the upper edge is 0.8 of that. roof(0.36, 0.40,
    // 0.09) runs from 0.10 to 0.90 at y 0.45 and from 0.18 to 0.82 at y 0.36. The orange strip is
    // centred on the lower edge.
    auto roof = [&](float y, float w, float h) {
        std::vector<Point> p{{s * (0.5f - w), s * (y + h)},
                             {s * (0.5f - w * 0.8f), s * y},
                             {s * (0.5f + w * 0.8f), s * y},
                             {s * (0.5f + w), s * (y + h)}};
        k.polygon(p, yellow);
        k.roundRect(s * (0.5f - w), s * (y + h - 0.015f), s * 2 * w, s * 0.03f, s * 0.01f, hex(0xff8f00));
    };
    roof(0.36f, 0.40f, 0.09f);
    roof(0.20f, 0.28f, 0.08f);
    // Fills the space between the two roofs. It reaches from the upper roof's foot at 0.28 to
    // 0.37, just past the lower roof's top at 0.36, so it must follow both calls to hide the join.
    k.roundRect(s * 0.30f, s * 0.28f, s * 0.40f, s * 0.09f, s * 0.01f, red);
    k.circle(s * 0.5f, s * 0.80f, s * 0.0f, red);
    // Flags.
    for (float x : {0.12f, 0.88f}) {
        k.line(s * x, s * 0.66f, s * x, s * 0.40f, s * 0.012f, hex(0x795548));
        std::vector<Point> f{{s * x, s * 0.40f}, {s * (x + 0.08f), s * 0.43f}, {s * x, s * 0.46f}};
        k.polygon(f, hex(0xff5252));
    }
}

void desk(Canvas& k, float s) {
    k.roundRect(s * 0.10f, s * 0.50f, s * 0.05f, s * 0.40f, s * 0.02f, hex(0x78909c));
    k.roundRect(s * 0.85f, s * 0.50f, s * 0.05f, s * 0.40f, s * 0.02f, hex(0x78909c));
    // The drawer box ends at 0.85, where the right leg begins, and stops at 0.72, well above the
    // floor. The desk top below covers the upper ends of box and legs.
    k.roundRect(s * 0.55f, s * 0.50f, s * 0.30f, s * 0.22f, s * 0.02f, hex(0xc58b52));
    k.roundRect(s * 0.65f, s * 0.58f, s * 0.10f, s * 0.03f, s * 0.015f, hex(0x6d4c41));
    k.roundRect(s * 0.05f, s * 0.42f, s * 0.90f, s * 0.10f, s * 0.03f, hex(0xe0a868));
    k.roundRect(s * 0.05f, s * 0.42f, s * 0.90f, s * 0.035f, s * 0.015f, hex(0xf3c48a));
    // The book's lower edge, 0.31 + 0.11, is the desk top's upper edge at 0.42. Move one and the
    // other must follow, or the book floats.
    k.roundRect(s * 0.18f, s * 0.31f, s * 0.30f, s * 0.11f, s * 0.02f, hex(0x42a5f5));  // a book
    k.roundRect(s * 0.19f, s * 0.30f, s * 0.28f, s * 0.04f, s * 0.01f, kWhite);
    k.line(s * 0.56f, s * 0.38f, s * 0.80f, s * 0.33f, s * 0.03f, hex(0xffca28));  // a pencil
    k.line(s * 0.80f, s * 0.33f, s * 0.84f, s * 0.322f, s * 0.02f, hex(0x5d4037));
}

void classroom(Canvas& k, float s) {
    k.roundRect(s * 0.08f, s * 0.08f, s * 0.84f, s * 0.46f, s * 0.03f, hex(0x8d6e63));
    k.roundRect(s * 0.11f, s * 0.11f, s * 0.78f, s * 0.40f, s * 0.02f, hex(0x2e7d5b));
    // Chalk letters A B C.
    k.line(s * 0.20f, s * 0.40f, s * 0.26f, s * 0.20f, s * 0.02f, kWhite);
    k.line(s * 0.26f, s * 0.20f, s * 0.32f, s * 0.40f, s * 0.02f, kWhite);
    k.line(s * 0.225f, s * 0.32f, s * 0.295f, s * 0.32f, s * 0.02f, kWhite);
    k.line(s * 0.42f, s * 0.20f, s * 0.42f, s * 0.40f, s * 0.02f, kWhite);
    k.ring(s * 0.45f, s * 0.25f, s * 0.045f, s * 0.02f, kWhite);
    k.ring(s * 0.45f, s * 0.35f, s * 0.05f, s * 0.02f, kWhite);
    k.ring(s * 0.64f, s * 0.30f, s * 0.09f, s * 0.02f, kWhite);
    // Opens the full ring into a C by painting over its right side. The patch must have the
    // board's own green and come after the ring; if the board's colour changes, this one has to
    // change with it.
    k.roundRect(s * 0.68f, s * 0.24f, s * 0.08f, s * 0.12f, 0, hex(0x2e7d5b));
    for (float x : {0.12f, 0.56f}) {  // two desks
        k.roundRect(s * x, s * 0.68f, s * 0.32f, s * 0.07f, s * 0.02f, hex(0xe0a868));
        // The legs stand 0.03 in from either end: the second starts at 0.26 and is 0.03 wide, on a
        // desk 0.32 long.
        k.roundRect(s * (x + 0.03f), s * 0.75f, s * 0.03f, s * 0.17f, s * 0.01f, hex(0x78909c));
        k.roundRect(s * (x + 0.26f), s * 0.75f, s * 0.03f, s * 0.17f, s * 0.01f, hex(0x78909c));
    }
}

void glue(Canvas& k, float s) {
    std::vector<Point> cap{
        {s * 0.43f, s * 0.28f}, {s * 0.57f, s * 0.28f}, {s * 0.52f, s * 0.08f}, {s * 0.48f, s * 0.08f}};
    k.polygon(cap, hex(0xff7043));
    k.roundRect(s * 0.38f, s * 0.25f, s * 0.24f, s * 0.08f, s * 0.02f, hex(0xf4511e));
    k.roundRect(s * 0.28f, s * 0.32f, s * 0.44f, s * 0.58f, s * 0.10f, hex(0xd9dde3));
    k.roundRect(s * 0.30f, s * 0.33f, s * 0.40f, s * 0.56f, s * 0.09f, kWhite);
    // Square corners and the same left and right edges as the white body make the label wrap the
    // bottle from side to side. It lies between 0.50 and 0.70, where the body's sides are
    // straight.
    k.roundRect(s * 0.30f, s * 0.50f, s * 0.40f, s * 0.20f, s * 0.0f, hex(0x29b6f6));
    k.star(s * 0.5f, s * 0.60f, s * 0.07f, 5, 0.45f, hex(0xffeb3b));
    k.circle(s * 0.5f, s * 0.055f, s * 0.03f, hex(0xe3f2fd));
}

void chalk(Canvas& k, float s) {
    k.roundRect(s * 0.06f, s * 0.12f, s * 0.88f, s * 0.56f, s * 0.03f, hex(0x8d6e63));
    k.roundRect(s * 0.09f, s * 0.15f, s * 0.82f, s * 0.50f, s * 0.02f, hex(0x37474f));
    k.polyline({{s * 0.18f, s * 0.45f},
                {s * 0.28f, s * 0.30f},
                {s * 0.38f, s * 0.45f},
                {s * 0.48f, s * 0.30f},
                {s * 0.58f, s * 0.45f}},
               s * 0.02f, kWhite.withAlpha(0.8f));
    // The sticks' centres are 0.22 apart, which is also their length; the slight tilt keeps the
    // ends from touching. They lie at 0.80, below the board that ends at 0.68.
    for (auto [x, c] :
         {std::pair{0.22f, 0xffffffu}, std::pair{0.44f, 0xff8fb1u}, std::pair{0.66f, 0xffe082u}}) {
        ellipseRot(k, s * (x + 0.09f), s * 0.80f, s * 0.11f, s * 0.035f, -0.2f, hex(c));
    }
}

void eraser(Canvas& k, float s) {
    // A block seen from above at an angle, its three faces in three shades of pink. The corner at
    // 0.48, 0.56 belongs to all three and the other joining corners to two, so a change to one
    // face must be made in its neighbours too, or gaps open.
    std::vector<Point> top{
        {s * 0.16f, s * 0.42f}, {s * 0.56f, s * 0.26f}, {s * 0.88f, s * 0.40f}, {s * 0.48f, s * 0.56f}};
    std::vector<Point> front{
        {s * 0.16f, s * 0.42f}, {s * 0.48f, s * 0.56f}, {s * 0.48f, s * 0.74f}, {s * 0.16f, s * 0.60f}};
    std::vector<Point> side{
        {s * 0.48f, s * 0.56f}, {s * 0.88f, s * 0.40f}, {s * 0.88f, s * 0.58f}, {s * 0.48f, s * 0.74f}};
    k.polygon(front, hex(0xf06292));
    k.polygon(side, hex(0xec407a));
    k.polygon(top, hex(0xf8bbd0));
    // The sleeve follows the slope of the side face: its upper edge, from 0.58, 0.52 to 0.76,
    // 0.45, lies on the edge between side and top. The lighter piece below uses the same two
    // points, so the sleeve seems to bend over the edge.
    std::vector<Point> sleeve{
        {s * 0.58f, s * 0.52f}, {s * 0.76f, s * 0.45f}, {s * 0.76f, s * 0.63f}, {s * 0.58f, s * 0.70f}};
    k.polygon(sleeve, hex(0x42a5f5));
    std::vector<Point> sleeveTop{
        {s * 0.38f, s * 0.34f}, {s * 0.56f, s * 0.27f}, {s * 0.76f, s * 0.45f}, {s * 0.58f, s * 0.52f}};
    k.polygon(sleeveTop, hex(0x90caf9));
    for (auto [x, y] : {std::pair{0.2f, 0.8f}, std::pair{0.3f, 0.86f}, std::pair{0.12f, 0.72f}}) {
        k.circle(s * x, s * y, s * 0.018f, hex(0xf48fb1));
    }
}

void calculator(Canvas& k, float s) {
    k.roundRect(s * 0.20f, s * 0.06f, s * 0.60f, s * 0.88f, s * 0.07f, hex(0x546e7a));
    k.roundRect(s * 0.22f, s * 0.07f, s * 0.56f, s * 0.85f, s * 0.06f, hex(0x78909c));
    k.roundRect(s * 0.28f, s * 0.13f, s * 0.44f, s * 0.17f, s * 0.03f, hex(0xc5e1a5));
    // "1 2 3" on the screen as bars.
    for (int i = 0; i < 3; ++i) {
        k.roundRect(s * (0.50f + i * 0.06f), s * 0.17f, s * 0.035f, s * 0.09f, s * 0.01f, hex(0x33691e));
    }
    uint32_t keys[4] = {0xffffff, 0xffffff, 0xffffff, 0xffa726};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Keys are 0.09 wide and 0.115 apart, so the last column ends at 0.715, in line with
            // the screen's right side at 0.72. The column is tested first: the last one is orange
            // in every row, the bottom left key is red, and the others are white.
            k.roundRect(s * (0.28f + c * 0.115f), s * (0.38f + r * 0.13f), s * 0.09f, s * 0.10f, s * 0.025f,
                        hex(c == 3 ? keys[3] : (r == 3 && c == 0 ? 0xef5350 : keys[c])));
        }
    }
}

void belt(Canvas& k, float s) {
    k.roundRect(s * 0.04f, s * 0.40f, s * 0.92f, s * 0.20f, s * 0.06f, hex(0x6d4c41));
    k.roundRect(s * 0.04f, s * 0.42f, s * 0.92f, s * 0.16f, s * 0.05f, hex(0x8d6e63));
    for (float x : {0.70f, 0.78f, 0.86f}) {
        k.circle(s * x, s * 0.5f, s * 0.02f, hex(0x4e342e));
    }
    k.roundRect(s * 0.26f, s * 0.32f, s * 0.24f, s * 0.36f, s * 0.05f, hex(0xffb300));
    // The opening is no hole but a patch in the strap's colour, so it must match the strap above.
    // The prong comes last and runs to 0.52, across the buckle's right bar, which ends at 0.50.
    k.roundRect(s * 0.31f, s * 0.38f, s * 0.14f, s * 0.24f, s * 0.03f, hex(0x8d6e63));
    k.roundRect(s * 0.36f, s * 0.47f, s * 0.16f, s * 0.05f, s * 0.02f, hex(0xffca28));
}

void skirt(Canvas& k, float s) {
    std::vector<Point> body{
        {s * 0.30f, s * 0.26f}, {s * 0.70f, s * 0.26f}, {s * 0.90f, s * 0.84f}, {s * 0.10f, s * 0.84f}};
    k.polygon(body, hex(0xf06292));
    // Each pleat joins the same share of the waist, 0.30 to 0.70, and of the hem, 0.10 to 0.90.
    // The middle one, t = 0.5, falls straight; the first goes from about 0.367 out to 0.233.
    // Counting from 1 to 5 keeps them off the side edges.
    for (int i = 1; i < 6; ++i) {  // pleats
        float t = i / 6.0f;
        k.line(s * (0.30f + 0.40f * t), s * 0.30f, s * (0.10f + 0.80f * t), s * 0.84f, s * 0.015f,
               hex(0xd81b60));
    }
    // Waistband and hem follow the pleats to cover the ends of their lines.
    k.roundRect(s * 0.28f, s * 0.20f, s * 0.44f, s * 0.09f, s * 0.03f, hex(0xad1457));
    k.roundRect(s * 0.08f, s * 0.80f, s * 0.84f, s * 0.06f, s * 0.03f, hex(0xfce4ec));
    k.circle(s * 0.5f, s * 0.245f, s * 0.025f, hex(0xffd54f));
}

void jacket(Canvas& k, float s) {
    Color c = hex(0xff7043), d = hex(0xe64a19);
    std::vector<Point> left{{s * 0.30f, s * 0.16f},
                            {s * 0.10f, s * 0.30f},
                            {s * 0.06f, s * 0.80f},
                            {s * 0.18f, s * 0.82f},
                            {s * 0.22f, s * 0.44f}};
    // Mirrors the left sleeve point for point, x becoming 1 - x, so both lists must be changed
    // together. The sleeves come before the body, which covers their inner edges.
    std::vector<Point> right{{s * 0.70f, s * 0.16f},
                             {s * 0.90f, s * 0.30f},
                             {s * 0.94f, s * 0.80f},
                             {s * 0.82f, s * 0.82f},
                             {s * 0.78f, s * 0.44f}};
    k.polygon(left, d);
    k.polygon(right, d);
    k.roundRect(s * 0.22f, s * 0.16f, s * 0.56f, s * 0.74f, s * 0.06f, c);
    std::vector<Point> collar{{s * 0.36f, s * 0.14f}, {s * 0.5f, s * 0.30f}, {s * 0.64f, s * 0.14f}};
    k.polygon(collar, hex(0xfff3e0));
    // The zip begins at 0.30, at the collar's lower point.
    k.line(s * 0.5f, s * 0.30f, s * 0.5f, s * 0.88f, s * 0.02f, hex(0x5d4037));
    for (float y : {0.40f, 0.52f, 0.64f, 0.76f}) {
        k.line(s * 0.48f, s * y, s * 0.52f, s * y, s * 0.015f, hex(0xbdbdbd));
    }
    k.roundRect(s * 0.28f, s * 0.62f, s * 0.14f, s * 0.12f, s * 0.03f, d);
    k.roundRect(s * 0.58f, s * 0.62f, s * 0.14f, s * 0.12f, s * 0.03f, d);
    k.roundRect(s * 0.22f, s * 0.84f, s * 0.56f, s * 0.06f, s * 0.02f, d);
}

// A tuft of grass blades on a little mound of earth: what a child calls grass.
void grass(Canvas& k, float s) {
    k.ellipse(s * 0.5f, s * 0.84f, s * 0.40f, s * 0.08f, hex(0x8d6e4a));
    // `x` is the middle of the blade's foot, `lean` how far the tip moves sideways, and `h` its
    // height, all as shares of the picture.
    struct Blade {
        float x, lean, h;
        uint32_t c;
    };
    const Blade blades[] = {{0.18f, -0.10f, 0.40f, 0x43a047}, {0.28f, 0.05f, 0.55f, 0x66bb6a},
                            {0.38f, -0.06f, 0.68f, 0x4caf50}, {0.48f, 0.08f, 0.74f, 0x2e7d32},
                            {0.56f, -0.04f, 0.62f, 0x66bb6a}, {0.66f, 0.10f, 0.70f, 0x43a047},
                            {0.75f, -0.02f, 0.52f, 0x81c784}, {0.83f, 0.12f, 0.40f, 0x4caf50}};
    for (const auto& b : blades) {
        const float x0 = s * b.x, y0 = s * 0.84f, tipX = s * (b.x + b.lean), tipY = s * (0.84f - b.h);
        std::vector<Point> blade{{x0 - s * 0.045f, y0}, {tipX, tipY}, {x0 + s * 0.045f, y0}};
        k.polygon(blade, hex(b.c));
    }
}

// The keys are the names used after "draw:" in a card's description and must match exactly, case
// included. They need not be the function's name: "top" leads to spinningTop. A new drawing needs
// an entry here to be found. The map is built on the first call and kept.
const std::map<std::string, Draw>& drawings() {
    static const std::map<std::string, Draw> t{
        {"dragonfly", dragonfly},   {"yogurt", yogurt},     {"lamp", lamp},       {"table", table},
        {"top", spinningTop},       {"shoulder", shoulder}, {"beijing", beijing}, {"desk", desk},
        {"classroom", classroom},   {"glue", glue},         {"chalk", chalk},     {"eraser", eraser},
        {"calculator", calculator}, {"grass", grass},       {"belt", belt},       {"skirt", skirt},
        {"jacket", jacket},
    };
    return t;
}

}  // namespace

// Looks the name up before making a canvas, so an unknown one costs nothing and gives null;
// cardPicture then falls back to its letter badge.
SurfacePtr drawnObject(const std::string& name, int size) {
    auto it = drawings().find(name);
    if (it == drawings().end()) {
        return {nullptr, &SDL_FreeSurface};
    }
    Canvas k(size, size);
    // The function paints on a fresh square canvas and gets its side as a float, the unit for all
    // its shares.
    it->second(k, static_cast<float>(size));
    return k.release();
}

}  // namespace art
