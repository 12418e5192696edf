// The skeletal animations of the map, the title, the dialogs and the core, and the particle
// systems. Each armature is a few bones with simple tweens: bob, squash, sway, flap.
//
// Where an armature's origin lies matters to the screens that place it: animals and pictures that
// are "centred at" a point have their middle on the origin; the mole and the grasshopper, whose
// touch areas lie 50 above their point, and the runners stand on it; the map's bear stands 90
// right of it.
#include <cmath>
#include <fstream>

#include "pimberly/config/AssetNames.h"
#include "tools/assetgen/Armature.h"
#include "tools/assetgen/Drawings.h"

namespace {

const Color kWhite = Color::hex(0xffffff);

// Without a picture for the emoji, a plain disc stands in, so the armature still gets its bone.
// The disc fills 80% of the square: size 100 gives a radius of 40 about (50, 50).
SurfacePtr emojiOr(const Context& ctx, const std::string& e, int size, Color fallback) {
    if (SurfacePtr s = art::emoji(ctx, e, size)) {
        return s;
    }
    Canvas k(size, size);
    k.circle(size / 2.0f, size / 2.0f, size * 0.4f, fallback);
    return k.release();
}

// Takes the surface over and frees it on return, so a caller that still needs the original has to
// copy it first, as flyingLetter does.
SurfacePtr mirrored(SurfacePtr s) {
    Canvas k(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Column x is read from column w - 1 - x: in a picture 4 wide, x = 0 takes column 3.
            // Rows are stepped by each surface's own pitch, since they may be padded, and a pixel
            // is taken to be 4 bytes.
            auto* src = static_cast<uint8_t*>(s->pixels) + y * s->pitch + (s->w - 1 - x) * 4;
            auto* dst = static_cast<uint8_t*>(k.surface()->pixels) + y * k.surface()->pitch + x * 4;
            std::copy(src, src + 4, dst);
        }
    }
    return k.release();
}

// A movement of one bone going through the given keys and back to rest at `dr`.
void cycle(MovementDesc& m, const std::string& bone, std::vector<KeyFrame> keys) {
    // The rest pose is keyed at frame 0 and again at the last frame, so a looping movement starts
    // again without a jump. The keys passed in should therefore lie strictly between those two, in
    // rising order.
    m.key(bone, {.fi = 0});
    for (auto& k : keys) {
        m.key(bone, k);
    }
    m.key(bone, {.fi = m.duration});
}

// Armatures go to the "ani" folder unless the caller names another, as waiting() does.
bool write(const Context& ctx, const ArmatureDesc& a, const std::string& folder = "ani") {
    return writeArmature(a, ctx.folder(folder));
}

// One emoji animal with its body bobbing; the movements named are all the same gentle loop,
// unless a maker gives its own.
bool simpleAnimal(const Context& ctx, const std::string& name, const std::string& e, int size,
                  const std::vector<std::pair<std::string, bool>>& movements, bool mirror = false) {
    ArmatureDesc a{name, {}, {}};
    SurfacePtr body = emojiOr(ctx, e, size, Color::hex(0x8d6e63));
    a.bone("body", mirror ? mirrored(std::move(body)) : std::move(body));
    for (const auto& [mov, loop] : movements) {
        auto& m = a.movement(mov, 60, loop);
        // The body rises 6 with a slight stretch by frame 15, rests at 30, then rises only 3 with
        // a small tilt at 45, so the two halves of the loop differ.
        cycle(m, "body",
              {{.fi = 15, .y = 6, .cX = 0.96f, .cY = 1.05f}, {.fi = 30}, {.fi = 45, .y = 3, .rot = 0.05f}});
    }
    return write(ctx, a);
}

// Animals that react: Animation1..3 with a squash-and-jump, a sound note rising over them.
bool reactingAnimal(const Context& ctx, const std::string& name, const std::string& e, int size, int jump) {
    // The three movements share one set of keys and differ only in the height of the jump, so a
    // screen can play them in any order. Each starts and ends at rest.
    ArmatureDesc a{name, {}, {}};
    a.bone("body", emojiOr(ctx, e, size, Color::hex(0x8d6e63)));
    // The note sits up and to the right of the body, in proportion to its size: for size 120 it is
    // 40 large and stands at (42, 48).
    a.bone("note", emojiOr(ctx, "🎵", size / 3, Color::hex(0x42a5f5)), size * 0.35f, size * 0.4f);
    for (int i = 1; i <= 3; ++i) {
        auto& m = a.movement("Animation" + std::to_string(i), 48, true);
        // The second movement jumps half as high as the others: a jump of 20 gives 20, 10 and 20.
        float j = static_cast<float>(jump * (i == 2 ? 0.5f : 1.0f));
        cycle(m, "body",
              {{.fi = 8, .cX = 1.12f, .cY = 0.86f},
               {.fi = 20, .y = j, .cX = 0.95f, .cY = 1.08f},
               {.fi = 34, .cX = 1.06f, .cY = 0.94f}});
        m.key("note", {.fi = 0, .alpha = 0}).key("note", {.fi = 10, .alpha = 1});
        // The note has risen 40 and faded out by frame 40. The key at 48 has no y, so the note
        // slides back to its start while invisible, and the loop never shows it dropping.
        m.key("note", {.fi = 40, .y = 40, .rot = 0.3f, .alpha = 0}).key("note", {.fi = 48, .alpha = 0});
    }
    return write(ctx, a);
}

bool mole(const Context& ctx) {
    ArmatureDesc a{"yanshudd", {}, {}};
    Canvas body(90, 90);
    body.circle(45, 50, 38, Color::hex(0x6d4c41));
    body.circle(45, 52, 33, Color::hex(0x8d6e63));
    body.ellipse(45, 62, 18, 13, Color::hex(0xd7ccc8));
    body.circle(33, 42, 5, Color::hex(0x3e2723));
    body.circle(57, 42, 5, Color::hex(0x3e2723));
    body.circle(34, 40, 1.8f, kWhite);
    body.circle(58, 40, 1.8f, kWhite);
    body.ellipse(45, 55, 8, 6, Color::hex(0xff8a80));
    body.roundRect(39, 64, 5, 8, 2, kWhite);
    body.roundRect(46, 64, 5, 8, 2, kWhite);
    Canvas hole(120, 50);
    hole.ellipse(60, 28, 58, 20, Color::hex(0x795548));
    hole.ellipse(60, 24, 44, 12, Color::hex(0x3e2723));
    Canvas front(120, 40);  // the mound's front lip hides the mole when it goes down
    front.ellipse(60, 20, 58, 16, Color::hex(0x8d6e63));
    front.ellipse(60, 16, 50, 10, Color::hex(0xa1887f));
    // The order of the bones is their depth: the hole behind, then the mole, then the lip that
    // covers it, with the stars on top. Adding `front` before `mole` would let the sinking mole
    // show over the lip.
    a.bone("hole", hole.release(), 0, 20);
    a.bone("mole", body.release(), 0, 55);
    a.bone("front", front.release(), 0, 8);
    a.bone("stars", emojiOr(ctx, "💫", 50, Color::hex(0xffd54f)), 0, 120);
    // 1: pops up and looks around (ends by itself); 2: goes down and stays hidden; 3: bonked.
    auto& up = a.movement("Animation1", 90, false);
    // The mole rests 55 above the origin, so y = -55 takes it down to ground level (55 - 55 = 0),
    // where it is also transparent. It is up by frame 12 and then leans one way and the other.
    up.key("mole", {.fi = 0, .y = -55, .alpha = 0}).key("mole", {.fi = 12, .y = 0});
    up.key("mole", {.fi = 40, .rot = 0.12f}).key("mole", {.fi = 65, .rot = -0.12f}).key("mole", {.fi = 90});
    // A single key at alpha 0 keeps the stars out of sight for the whole movement; only Animation3
    // raises their alpha.
    up.key("stars", {.fi = 0, .alpha = 0});
    auto& down = a.movement("Animation2", 30, false);
    // The keys at 15 and 30 are the same, so the mole is gone by the middle and stays hidden to
    // the end. That end pose is also the first key of Animation1, so the next pop-up starts
    // without a jump.
    down.key("mole", {.fi = 0})
        .key("mole", {.fi = 15, .y = -55, .alpha = 0})
        .key("mole", {.fi = 30, .y = -55, .alpha = 0});
    down.key("stars", {.fi = 0, .alpha = 0});
    auto& bonk = a.movement("Animation3", 60, false);
    // The squashed shape is already there at frame 0, without a tween into it, so the hit shows at
    // once. The mole recovers by 40 and sinks by 60, ending hidden like Animation2.
    bonk.key("mole", {.fi = 0, .cX = 1.2f, .cY = 0.7f}).key("mole", {.fi = 10, .cX = 1.1f, .cY = 0.85f});
    bonk.key("mole", {.fi = 40}).key("mole", {.fi = 60, .y = -55, .alpha = 0});
    bonk.key("stars", {.fi = 0, .alpha = 0}).key("stars", {.fi = 6, .alpha = 1});
    // The stars turn until frame 40 and are gone by 50, ahead of the mole, which takes until 60 to
    // disappear.
    bonk.key("stars", {.fi = 40, .rot = 1.5f, .alpha = 1}).key("stars", {.fi = 50, .rot = 2.0f, .alpha = 0});
    return write(ctx, a);
}

bool grasshopper(const Context& ctx) {
    ArmatureDesc a{"mazhatiao", {}, {}};
    // Raising the body by 40, half of its 80, puts the insect's feet on the origin.
    a.bone("body", emojiOr(ctx, "🦗", 80, Color::hex(0x7cb342)), 0, 40);
    auto& idle = a.movement("Animation1", 60, true);
    cycle(idle, "body", {{.fi = 30, .cX = 1.03f, .cY = 0.97f}});
    auto& jump = a.movement("Animation2", 40, true);
    // Crouches flat at frame 6, is 70 up and tilted at 18, lands a little squashed at 32; cycle()
    // adds the return to rest at 40.
    cycle(jump, "body",
          {{.fi = 6, .cX = 1.15f, .cY = 0.8f},
           {.fi = 18, .y = 70, .rot = -0.3f},
           {.fi = 32, .cX = 1.08f, .cY = 0.9f}});
    return write(ctx, a);
}

// Makes a flying creature with one looping movement. `mov` is separate from `name` because some of
// these are played by their own name and others as "Animation1".
bool flyer(const Context& ctx, const std::string& name, const std::string& e, int size,
           const std::string& mov, bool hueShift) {
    ArmatureDesc a{name, {}, {}};
    SurfacePtr body = emojiOr(ctx, e, size, Color::hex(0xff9800));
    if (hueShift) {
        // Tints the surface in place, and has to come before the move below, which leaves `body`
        // empty.
        tintSurface(body.get(), Color::hex(0xff6fb5));
    }
    a.bone("body", std::move(body));
    auto& m = a.movement(mov, 24, true);
    // Narrowing the picture stands in for the beat of the wings: 0.55 of the width at frame 6 and
    // 0.7 at 18, with full width between, makes two beats in a 24-frame loop.
    cycle(m, "body", {{.fi = 6, .y = 4, .cX = 0.55f}, {.fi = 12, .y = 6}, {.fi = 18, .y = 2, .cX = 0.7f}});
    return write(ctx, a);
}

bool sparkle(const Context& ctx, const std::string& name) {
    ArmatureDesc a{name, {}, {}};
    for (int i = 0; i < 3; ++i) {
        Canvas s(40, 40);
        s.star(20, 20, 18, 4, 0.3f, Color::hex(0xffffff, 0.95f));
        s.circle(20, 20, 5, Color::hex(0xfff59d));
        // The glints stand at x = -40, 0 and 40, and i % 2 lifts only the middle one, by 20.
        a.bone("glint" + std::to_string(i), s.release(), -40.0f + i * 40, (i % 2) * 20.0f);
    }
    auto& m = a.movement("Animation1", 90, true);
    for (int i = 0; i < 3; ++i) {
        std::string b = "glint" + std::to_string(i);
        // Each glint starts 25 frames after the one before: they peak at frames 15, 40 and 65 and
        // are gone by 30, 55 and 80, all inside the 90 frames.
        int o = i * 25;
        m.key(b, {.fi = 0, .cX = 0.3f, .cY = 0.3f, .alpha = 0});
        // Holds the glint small and invisible until its turn comes. The + 1 keeps this key off
        // frame 0 for the first glint, where o is 0 and a key already stands.
        m.key(b, {.fi = o + 1, .cX = 0.3f, .cY = 0.3f, .alpha = 0});
        m.key(b, {.fi = o + 15, .cX = 1, .cY = 1, .rot = 0.8f, .alpha = 1});
        m.key(b, {.fi = o + 30, .cX = 0.3f, .cY = 0.3f, .rot = 1.6f, .alpha = 0});
        m.key(b, {.fi = 90, .cX = 0.3f, .cY = 0.3f, .alpha = 0});
    }
    return write(ctx, a);
}

// The white bear from its parts; `scale` 1 is about 200 high, feet at the origin.
void bearBones(const Context& ctx, ArmatureDesc& a, float scale = 1.0f) {
    // Picture sizes are cut to whole pixels while bone positions keep their fractions: at scale
    // 0.8 a limb of 34 by 52 becomes 27 by 41.
    auto px = [&](float v) { return static_cast<int>(v * scale); };
    // Limbs turn about the hip and the shoulder: their pictures hang below the bone's point.
    a.bone("legL", art::bearLimb(px(34), px(52)), -22 * scale, 48 * scale).skinY = -22 * scale;
    // At scale 1 the hip is at 48 and the picture's middle 22 below it, at 26, which is half of
    // its 52: the sole comes out at 0, on the origin.
    a.bone("legR", art::bearLimb(px(34), px(52)), 22 * scale, 48 * scale).skinY = -22 * scale;
    // This arm is added before the body and the other one after it, so one swings behind the bear
    // and the other in front. Both hang 26 below a shoulder at 108.
    a.bone("armL", art::bearLimb(px(30), px(62)), -44 * scale, 108 * scale).skinY = -26 * scale;
    a.bone("body", art::bearBody(px(96), px(100)), 0, 78 * scale);
    a.bone("armR", art::bearLimb(px(30), px(62)), 44 * scale, 108 * scale).skinY = -26 * scale;
    a.bone("head", art::bearHead(ctx, px(104)), 0, 160 * scale);
}

// Legs swing against each other, and each arm against the leg on its own side. The pose at the
// last frame equals the one at 0, so the walk loops. `stride` scales the swing of the limbs but
// not the bob of the body.
void bearWalk(MovementDesc& m, float stride) {
    int d = m.duration, h = d / 2;
    m.key("legL", {.fi = 0, .rot = 0.35f * stride})
        .key("legL", {.fi = h, .rot = -0.35f * stride})
        .key("legL", {.fi = d, .rot = 0.35f * stride});
    m.key("legR", {.fi = 0, .rot = -0.35f * stride})
        .key("legR", {.fi = h, .rot = 0.35f * stride})
        .key("legR", {.fi = d, .rot = -0.35f * stride});
    m.key("armL", {.fi = 0, .rot = -0.4f * stride})
        .key("armL", {.fi = h, .rot = 0.4f * stride})
        .key("armL", {.fi = d, .rot = -0.4f * stride});
    m.key("armR", {.fi = 0, .rot = 0.4f * stride})
        .key("armR", {.fi = h, .rot = -0.4f * stride})
        .key("armR", {.fi = d, .rot = 0.4f * stride});
    // Body and head rise once per step, so twice per cycle: with 40 frames, h is 20 and they are 6
    // up at frames 10 and 30.
    for (const char* b : {"body", "head"}) {
        m.key(b, {.fi = 0})
            .key(b, {.fi = h / 2, .y = 6})
            .key(b, {.fi = h})
            .key(b, {.fi = h + h / 2, .y = 6})
            .key(b, {.fi = d});
    }
}

bool walkingBear(const Context& ctx) {
    ArmatureDesc a{"walk1", {}, {}};
    bearBones(ctx, a, 0.8f);
    // The map draws the bear 90 left of the point it stands on: its feet are 90 right of its origin.
    for (auto& b : a.bones) {
        // Moves the rest position of every bone; the keys are offsets from it, so the movements
        // below need no change. It has to follow bearBones(), which fills the list.
        b.x += 90;
    }
    bearWalk(a.movement("xiongzou", 40, true), 1.0f);
    auto& wave = a.movement("dong1", 60, false);  // waves hello
    // A turn of about -2.4 lifts the arm from hanging to raised, and the hand then swings between
    // -2.0 and -2.6 until frame 40. The last 20 frames lower it again.
    wave.key("armR", {.fi = 0}).key("armR", {.fi = 10, .rot = -2.4f}).key("armR", {.fi = 20, .rot = -2.0f});
    wave.key("armR", {.fi = 30, .rot = -2.6f}).key("armR", {.fi = 40, .rot = -2.0f}).key("armR", {.fi = 60});
    wave.key("head", {.fi = 0})
        .key("head", {.fi = 20, .rot = 0.12f})
        .key("head", {.fi = 45, .rot = 0.12f})
        .key("head", {.fi = 60});
    auto& hop = a.movement("dong2", 50, false);  // a happy jump
    for (const char* b : {"legL", "legR", "body", "head"}) {
        // Dips 6 at frame 10, is 40 up at 24 and back on the ground at 38; the remaining frames
        // hold the rest pose.
        hop.key(b, {.fi = 0})
            .key(b, {.fi = 10, .y = -6})
            .key(b, {.fi = 24, .y = 40})
            .key(b, {.fi = 38})
            .key(b, {.fi = 50});
    }
    // The arms take the same heights at the same frames as the body, or they would come away from
    // it in the air. They have their own loop because they also turn, in opposite directions, to
    // go up on both sides.
    for (auto [b, r] : {std::pair{"armL", 2.4f}, std::pair{"armR", -2.4f}}) {
        hop.key(b, {.fi = 0})
            .key(b, {.fi = 10, .y = -6})
            .key(b, {.fi = 24, .y = 40, .rot = r})
            .key(b, {.fi = 38})
            .key(b, {.fi = 50});
    }
    return write(ctx, a);
}

bool happySad(const Context& ctx) {
    ArmatureDesc a{"happysad", {}, {}};
    // The guide bubble sets this bear by the bottom-left corner of its bounds at (-120, -80) of
    // its panel, to stand over the panel's lower-left corner: an empty picture below and left of
    // the feet moves that corner so the bear stands 6 right of and 6 above the panel's corner.
    // Everywhere else the bear is placed by its origin, which this does not move.
    a.bone("room", makeSurface(2, 2), -113, -85);
    bearBones(ctx, a);
    auto& idle = a.movement("zhengchang", 90, true);
    // The legs get no keys here, so the feet stay put while the upper body breathes. The head has
    // its own keys below because it also tilts.
    for (const char* b : {"body", "armL", "armR"}) {
        cycle(idle, b, {{.fi = 45, .y = 4}});
    }
    cycle(idle, "head", {{.fi = 30, .y = 3, .rot = 0.05f}, {.fi = 60, .y = 2, .rot = -0.05f}});
    auto& happy = a.movement("happy", 60, true);
    for (const char* b : {"legL", "legR", "body", "head"}) {
        // Two hops of 30 in each 60-frame loop, at frames 15 and 45. The arms below repeat these
        // heights and add their turn, up to 2.6, so they stay on the shoulders.
        cycle(happy, b, {{.fi = 15, .y = 30}, {.fi = 30}, {.fi = 45, .y = 30}});
    }
    cycle(happy, "armL",
          {{.fi = 15, .y = 30, .rot = 2.6f}, {.fi = 30, .rot = 2.2f}, {.fi = 45, .y = 30, .rot = 2.6f}});
    cycle(happy, "armR",
          {{.fi = 15, .y = 30, .rot = -2.6f}, {.fi = 30, .rot = -2.2f}, {.fi = 45, .y = 30, .rot = -2.6f}});
    auto& sad = a.movement("sad", 90, true);
    // The head is down 12 by frame 20 and stays there until 70 while its tilt eases from 0.25 to
    // 0.18, then comes up by 90. The arms have no such hold and drift back from frame 20 on.
    sad.key("head", {.fi = 0})
        .key("head", {.fi = 20, .y = -12, .rot = 0.25f})
        .key("head", {.fi = 70, .y = -12, .rot = 0.18f})
        .key("head", {.fi = 90});
    sad.key("armL", {.fi = 0}).key("armL", {.fi = 20, .y = -6, .rot = 0.2f}).key("armL", {.fi = 90});
    sad.key("armR", {.fi = 0}).key("armR", {.fi = 20, .y = -6, .rot = -0.2f}).key("armR", {.fi = 90});
    return write(ctx, a);
}

bool runningBear(const Context& ctx) {
    ArmatureDesc a{"xiongpao", {}, {}};
    bearBones(ctx, a, 0.9f);
    // Running is the walk with a longer stride in fewer frames: the legs swing 0.35 * 1.4 = 0.49
    // each way and a cycle takes 24 frames, not 40.
    bearWalk(a.movement("xiongpao", 24, true), 1.4f);
    return write(ctx, a);
}

SurfacePtr letterBadge(const Context& ctx, const std::string& letter, Color c, int size) {
    Canvas k(size, size);
    float s = static_cast<float>(size);
    // The dark shape reaches lower than the face drawn over it, which gives the tile a thick lower
    // edge: at size 96 the face ends at 90 and the dark shape at 96.
    k.roundRect(2, 5, s - 4, s - 5, s * 0.22f, c.darker(0.3f));
    k.roundRect(2, 2, s - 4, s - 8, s * 0.22f, Paint::vertical(c.lighter(0.3f), c, 0, s));
    k.roundRectRing(2, 2, s - 4, s - 8, s * 0.22f, 3, kWhite);
    SurfacePtr g = ctx.fonts->text(letter, static_cast<int>(s * 0.68f), kWhite, 4, c.darker(0.45f));
    // The letter is centred on the face and not on the whole picture, hence (s - 6) / 2: 45 at
    // size 96. The box of 0.8 of the size keeps a wide letter off the ring.
    k.blitFit(g.get(), s / 2, (s - 6) / 2, s * 0.8f, s * 0.8f);
    return k.release();
}

// A running letter: a tile with two little legs.
bool runner(const Context& ctx, const std::string& name, const std::string& letter, Color c) {
    ArmatureDesc a{name, {}, {}};
    a.bone("legL", art::bearLimb(18, 34), -16, 32).skinY = -16;
    a.bone("legR", art::bearLimb(18, 34), 16, 32).skinY = -16;
    // The tile is 96 high with its middle at 78, so its lower edge is at 30, just below the hips
    // at 32, and covers the tops of the legs.
    a.bone("tile", letterBadge(ctx, letter, c, 96), 0, 78);
    auto& m = a.movement(name, 20, true);
    // The legs swap sides every 10 frames, and the tile bobs 10 up halfway through each swap, at 5
    // and 15, tilting to alternate sides.
    m.key("legL", {.fi = 0, .rot = 0.5f})
        .key("legL", {.fi = 10, .rot = -0.5f})
        .key("legL", {.fi = 20, .rot = 0.5f});
    m.key("legR", {.fi = 0, .rot = -0.5f})
        .key("legR", {.fi = 10, .rot = 0.5f})
        .key("legR", {.fi = 20, .rot = -0.5f});
    cycle(m, "tile", {{.fi = 5, .y = 10, .rot = 0.08f}, {.fi = 10}, {.fi = 15, .y = 10, .rot = -0.08f}});
    return write(ctx, a);
}

// A flying letter with wings.
bool flyingLetter(const Context& ctx, const std::string& name, const std::string& letter, Color c) {
    ArmatureDesc a{name, {}, {}};
    Canvas wing(60, 40);
    art::ellipseRot(wing, 30, 20, 28, 14, -0.3f, Color::hex(0xe3f2fd));
    art::ellipseRot(wing, 30, 20, 24, 10, -0.3f, kWhite);
    SurfacePtr w = wing.release();
    // The left wing needs its own copy, because mirrored() on the next line takes `w` over;
    // swapping the two lines would copy from an empty pointer.
    a.bone("wingL", copySurface(w.get()), -44, 36);
    a.bone("wingR", mirrored(std::move(w)), 44, 36);
    a.bone("tile", letterBadge(ctx, letter, c, 90), 0, 0);
    auto& m = a.movement(name, 30, true);
    // Both wings flatten to 0.4 of their height at frames 8 and 23, two beats per loop, while the
    // tile rises and sinks once. Both use the same keys because the mirroring is already in the
    // picture.
    cycle(m, "wingL", {{.fi = 8, .y = -6, .cY = 0.4f}, {.fi = 15}, {.fi = 23, .y = -6, .cY = 0.4f}});
    cycle(m, "wingR", {{.fi = 8, .y = -6, .cY = 0.4f}, {.fi = 15}, {.fi = 23, .y = -6, .cY = 0.4f}});
    cycle(m, "tile", {{.fi = 15, .y = 8, .rot = 0.1f}});
    return write(ctx, a);
}

bool titleArmature(const Context& ctx) {
    ArmatureDesc a{"Login", {}, {}};
    SurfacePtr cn = ctx.fonts->text("小熊单词屋", 96, Color::hex(0xffffff), 8, Color::hex(0xff7043));
    SurfacePtr en = ctx.fonts->text("Little Bear Words", 44, Color::hex(0xffeb3b), 5, Color::hex(0x1e88e5));
    Canvas ribbon(560, 90);
    // The darker shape lies 6 lower and shows as the ribbon's edge; it ends at 86, inside the 90
    // of the canvas.
    ribbon.roundRect(0, 6, 560, 80, 40, Color::hex(0x1e88e5));
    ribbon.roundRect(0, 0, 560, 80, 40, Paint::vertical(Color::hex(0x64b5f6), Color::hex(0x2196f3), 0, 80));
    // Shown at the middle of the screen, 50 up: the ribbon clears the wheel below it.
    a.bone("ribbon", ribbon.release(), 0, -50);
    a.bone("english", std::move(en), 0, -50);
    a.bone("chinese", std::move(cn), 0, 40);
    a.bone("star", emojiOr(ctx, "🌟", 80, Color::hex(0xffd54f)), 300, 90);
    // Frames 0 to 40: the title drops in and settles; 40 to 160: it breathes (repeated from 40).
    auto& m = a.movement("Animation1", 160, false);
    // Falls from 300 above while growing from a fifth of its size, goes 10 too far and a tenth too
    // large at frame 24, and settles at 40.
    m.key("chinese", {.fi = 0, .y = 300, .cX = 0.2f, .cY = 0.2f, .alpha = 0});
    m.key("chinese", {.fi = 24, .y = -10, .cX = 1.1f, .cY = 1.1f});
    m.key("chinese", {.fi = 40})
        .key("chinese", {.fi = 100, .cX = 1.04f, .cY = 1.04f})
        .key("chinese", {.fi = 160});
    // The English words lie on the ribbon at the same point, so both take the same keys; a change
    // to one alone would pull them apart.
    for (const char* b : {"ribbon", "english"}) {
        m.key(b, {.fi = 0, .cX = 0, .cY = 0.2f, .alpha = 0})
            .key(b, {.fi = 20, .cX = 0, .cY = 0.2f, .alpha = 0});
        // From frame 20 the width grows out of 0, so the ribbon unrolls sideways behind the
        // falling title, overshoots to 1.05 at 36 and settles at 40.
        m.key(b, {.fi = 36, .cX = 1.05f, .cY = 1.05f})
            .key(b, {.fi = 40})
            .key(b, {.fi = 100, .y = 4})
            .key(b, {.fi = 160});
    }
    m.key("star", {.fi = 0, .alpha = 0}).key("star", {.fi = 30, .cX = 0.2f, .cY = 0.2f, .alpha = 0});
    m.key("star", {.fi = 40, .rot = 0.6f})
        .key("star", {.fi = 100, .cX = 1.15f, .cY = 1.15f, .rot = 0.6f + 3.14f});
    // The angle is one full turn (6.28) past the 0.6 of frame 40, so the star looks the same at
    // both and the jump back to 40 cannot be seen.
    m.key("star", {.fi = 160, .rot = 0.6f + 6.28f});
    return write(ctx, a);
}

bool celebration(const Context& ctx) {
    ArmatureDesc a{"fly", {}, {}};
    a.bone("trophy", emojiOr(ctx, "🏆", 150, Color::hex(0xffd54f)), 0, 0);
    a.bone("words", ctx.fonts->text("太棒了!", 64, Color::hex(0xffffff), 6, Color::hex(0xff7043)), 0, -110);
    auto& m = a.movement("Animation1", 60, true);
    // The trophy swings up to one side and then the other, passing through rest at frame 30, while
    // the words below it swell once per loop.
    cycle(m, "trophy", {{.fi = 15, .y = 10, .rot = -0.06f}, {.fi = 30}, {.fi = 45, .y = 10, .rot = 0.06f}});
    cycle(m, "words", {{.fi = 30, .cX = 1.08f, .cY = 1.08f}});
    return write(ctx, a);
}

bool waiting(const Context& ctx) {
    ArmatureDesc a{"changewaitting", {}, {}};
    Canvas ring(120, 120);
    for (int i = 0; i < 8; ++i) {
        float ang = static_cast<float>(i * M_PI / 4);
        // Eight dots 45 degrees apart grow from radius 6 to 12.3 and from 0.3 to 0.93 in opacity,
        // so the ring has a head and a tail and its turning can be seen. The largest reaches 44 +
        // 12.3 = 56.3 from the middle, inside the 60 available.
        ring.circle(60 + 44 * std::cos(ang), 60 + 44 * std::sin(ang), 6 + i * 0.9f,
                    Color::hex(0x42a5f5, 0.3f + i * 0.09f));
    }
    a.bone("ring", ring.release());
    a.bone("bear", art::bearHead(ctx, 60));
    auto& m = a.movement("Animation1", 60, true);
    // Ends on a full turn, which looks the same as frame 0, so the loop has no seam. The bear's
    // head is a bone of its own and stays upright inside the ring.
    m.key("ring", {.fi = 0})
        .key("ring", {.fi = 30, .rot = 3.14159f})
        .key("ring", {.fi = 60, .rot = 6.28318f});
    cycle(m, "bear", {{.fi = 30, .cX = 1.08f, .cY = 1.08f}});
    return write(ctx, a, "coreres");
}

// ---- particles ----

struct Emitter {
    // particles() fills these fields by position, so their order is part of the table there:
    // swapping two neighbouring doubles would still compile and give a different effect.
    std::string name, texture;
    int maxParticles;
    // A duration of -1 means the system emits until it is stopped. Angles are in degrees with y
    // up, so 90 sends particles up and 270 down; each ...Var is the spread to either side of the
    // value before it.
    double duration, life, lifeVar, angle, angleVar, speed, speedVar, gx, gy, radial, tangential;
    double srcVarX, srcVarY, startSize, startSizeVar, endSize, rotStart, rotStartVar, rotEnd, rotEndVar;
    Color start, startVar, finish;
    bool additive;
};

bool writeParticle(const Context& ctx, const Emitter& e) {
    // std::to_string writes six decimals, so 2.2 becomes <real>2.200000</real>. It follows the C
    // locale, and the file needs a point as the decimal sign.
    auto num = [](double v) { return "<real>" + std::to_string(v) + "</real>"; };
    std::ofstream out(ctx.path(AssetNames::particle(e.name)));
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Keys and values go into the XML as they are, without escaping, so a texture name must not
    // hold & or <.
    auto kv = [&](const std::string& k, const std::string& v) {
        out << "    <key>" << k << "</key>" << v << "\n";
    };
    kv("maxParticles", "<integer>" + std::to_string(e.maxParticles) + "</integer>");
    kv("duration", num(e.duration));
    kv("emitterType", "<integer>0</integer>");
    kv("particleLifespan", num(e.life));
    kv("particleLifespanVariance", num(e.lifeVar));
    kv("angle", num(e.angle));
    kv("angleVariance", num(e.angleVar));
    kv("speed", num(e.speed));
    kv("speedVariance", num(e.speedVar));
    kv("gravityx", num(e.gx));
    kv("gravityy", num(e.gy));
    kv("radialAcceleration", num(e.radial));
    // The variances written as a fixed 0 have no field in Emitter; to vary one of them, add the
    // field and fill it in every entry of the table.
    kv("radialAccelVariance", num(0));
    kv("tangentialAcceleration", num(e.tangential));
    kv("tangentialAccelVariance", num(0));
    kv("sourcePositionVariancex", num(e.srcVarX));
    kv("sourcePositionVariancey", num(e.srcVarY));
    kv("startParticleSize", num(e.startSize));
    kv("startParticleSizeVariance", num(e.startSizeVar));
    kv("finishParticleSize", num(e.endSize));
    kv("finishParticleSizeVariance", num(0));
    kv("rotationStart", num(e.rotStart));
    kv("rotationStartVariance", num(e.rotStartVar));
    kv("rotationEnd", num(e.rotEnd));
    kv("rotationEndVariance", num(e.rotEndVar));
    // A colour becomes four keys, one per channel, such as startColorRed to startColorAlpha.
    auto color = [&](const std::string& prefix, Color c) {
        kv(prefix + "Red", num(c.r));
        kv(prefix + "Green", num(c.g));
        kv(prefix + "Blue", num(c.b));
        kv(prefix + "Alpha", num(c.a));
    };
    color("startColor", e.start);
    color("startColorVariance", e.startVar);
    color("finishColor", e.finish);
    color("finishColorVariance", Color{0, 0, 0, 0});
    kv("blendFuncSource", "<integer>770</integer>");
    // Only the destination factor depends on the flag. With additive blending, overlapping
    // particles grow brighter, which is used for the star burst and the sparkles but not for the
    // confetti.
    kv("blendFuncDestination", e.additive ? "<integer>1</integer>" : "<integer>771</integer>");
    kv("textureFileName", "<string>" + e.texture + "</string>");
    out << "</dict>\n</plist>\n";
    // A file that could not be opened puts the stream in a failed state that later writes do not
    // clear, so this one check covers the opening too.
    return static_cast<bool>(out);
}

bool particleTextures(const Context& ctx) {
    Canvas star(32, 32);
    // The textures are drawn in white because the colours of each system tint them: one star
    // picture serves both "bomb" and "lizi2".
    star.star(16, 16, 15, 5, 0.45f, kWhite);
    bool ok = ctx.save(star, "ani/particle_star.png");
    Canvas dot(32, 32);
    // Fades to transparent white at the rim, so the dot has a soft edge without a darker fringe.
    dot.circle(16, 16, 15, Paint::radial(kWhite, kWhite.withAlpha(0), 16, 16, 15));
    ok &= ctx.save(dot, "ani/particle_dot.png");
    Canvas confetti(16, 24);
    confetti.roundRect(1, 1, 14, 22, 3, kWhite);
    ok &= ctx.save(confetti, "ani/particle_confetti.png");
    return ok;
}

bool particles(const Context& ctx) {
    // Used as a variance: half the range on red, green and blue gives confetti of many colours,
    // and the 0 leaves the alpha as set.
    Color any{0.5f, 0.5f, 0.5f, 0};
    // Read each entry against Emitter: "pp2" has at most 160 particles, no end, a life of 2.2 give
    // or take 0.6, and leaves at 270 give or take 30 degrees. "bomb" emits for only 0.1 seconds,
    // and 90 give or take 180 degrees covers every direction.
    std::vector<Emitter> all{
        // Confetti raining from just above the top of the screen (y up: falls with negative gravity).
        {"pp2", "particle_confetti.png",
         160,   -1,
         2.2,   0.6,
         270,   30,
         120,   60,
         0,     -300,
         0,     0,
         480,   10,
         20,    6,
         16,    0,
         180,   720,
         360,   Color{1, 0.6f, 0.6f, 1},
         any,   Color{1, 1, 1, 0.6f},
         false},
        // A burst of stars from the middle of the screen.
        {"bomb",
         "particle_star.png",
         120,
         0.1,
         0.9,
         0.3,
         90,
         180,
         420,
         120,
         0,
         -200,
         -150,
         0,
         10,
         10,
         40,
         12,
         10,
         0,
         180,
         360,
         180,
         Color{1, 0.85f, 0.3f, 1},
         Color{0, 0.15f, 0.3f, 0},
         Color{1, 1, 1, 0},
         true},
        // Sparkles around the celebration's trophy.
        {"lizi1",
         "particle_dot.png",
         60,
         -1,
         1.4,
         0.5,
         90,
         180,
         90,
         40,
         0,
         0,
         0,
         40,
         120,
         120,
         26,
         10,
         4,
         0,
         0,
         0,
         0,
         Color{1, 0.95f, 0.5f, 0.9f},
         Color{0, 0.05f, 0.3f, 0.1f},
         Color{1, 1, 1, 0},
         true},
        // Coloured stars drifting up across the screen.
        {"lizi2",
         "particle_star.png",
         50,
         -1,
         3.0,
         1.0,
         90,
         20,
         80,
         30,
         0,
         20,
         0,
         0,
         500,
         300,
         30,
         10,
         12,
         0,
         180,
         360,
         180,
         Color{0.6f, 0.6f, 1, 0.9f},
         Color{0.4f, 0.4f, 0, 0},
         Color{1, 1, 1, 0},
         false},
        // Confetti falling across the screen.
        {"lizi3", "particle_confetti.png",
         80,      -1,
         3.5,     1.0,
         270,     20,
         60,      30,
         0,       -60,
         0,       0,
         520,     380,
         18,      6,
         14,      0,
         180,     540,
         360,     Color{0.6f, 1, 0.6f, 1},
         any,     Color{1, 1, 1, 0.4f},
         false},
    };
    bool ok = particleTextures(ctx);
    for (const auto& e : all) {
        // With &= a failed file does not stop the rest from being written, yet the job still
        // reports failure.
        ok &= writeParticle(ctx, e);
    }
    return ok;
}

}  // namespace

void addAnimationJobs(Jobs& jobs) {
    // The name is only the job's label; the files are named by the strings inside each function,
    // so the job "shan" writes "shan1" and "shan2". The work is stored here and runs when the list
    // is run.
    auto add = [&](const std::string& name, std::function<bool(const Context&)> f) {
        jobs.push_back({"animation " + name, std::move(f)});
    };
    add("mapmao", [](const Context& c) { return simpleAnimal(c, "mapmao", "🐈", 96, {{"mapmao", true}}); });
    add("mapniao", [](const Context& c) { return flyer(c, "mapniao", "🐦", 70, "mapniao", false); });
    add("mapying", [](const Context& c) { return flyer(c, "mapying", "🦅", 96, "mapying", false); });
    // The last two numbers are the size and the jump: the cow is 120 large and hops 20, while the
    // smaller sheep below jumps 50.
    add("niuchangge", [](const Context& c) { return reactingAnimal(c, "niuchangge", "🐄", 120, 20); });
    add("yangtiaotiao", [](const Context& c) { return reactingAnimal(c, "yangtiaotiao", "🐑", 100, 50); });
    add("qingwa", [](const Context& c) { return reactingAnimal(c, "qingwa", "🐸", 64, 30); });
    add("duck", [](const Context& c) { return reactingAnimal(c, "duck", "🦆", 70, 12); });
    add("yanshudd", mole);
    add("mazhatiao", grasshopper);
    add("mifengfei", [](const Context& c) { return flyer(c, "mifengfei", "🐝", 60, "Animation1", false); });
    add("hudie", [](const Context& c) { return flyer(c, "hudie", "🦋", 60, "hudie", false); });
    // The same butterfly as "hudie", a little smaller and tinted; its movement is called
    // "Animation1", so the two are not interchangeable for a screen that plays by name.
    add("hudie2", [](const Context& c) { return flyer(c, "hudie2", "🦋", 56, "Animation1", true); });
    // A single & evaluates both sides, so the second armature is written even if the first fails;
    // && would skip it. The letter jobs below do the same with three.
    add("shan", [](const Context& c) { return sparkle(c, "shan1") & sparkle(c, "shan2"); });
    add("walk1", walkingBear);
    add("happysad", happySad);
    add("xiongpao", runningBear);
    add("runners", [](const Context& c) {
        return runner(c, "zimua", "A", Color::hex(0xff6f61)) & runner(c, "zimub", "B", Color::hex(0x42a5f5)) &
               runner(c, "zimuc", "C", Color::hex(0x66bb6a));
    });
    add("flying letters", [](const Context& c) {
        return flyingLetter(c, "feia", "a", Color::hex(0xffa726)) &
               flyingLetter(c, "feib", "b", Color::hex(0xab47bc)) &
               flyingLetter(c, "feic", "c", Color::hex(0x26c6da));
    });
    add("Login", titleArmature);
    add("fly", celebration);
    add("changewaitting", waiting);
    // One job writes the three textures and all five systems, since the systems refer to those
    // textures by file name.
    add("particles", particles);
}
