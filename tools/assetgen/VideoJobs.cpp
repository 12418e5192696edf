// The two intro clips, drawn frame by frame and encoded by ffmpeg (H.264 when it has it).
#include <cmath>

#include "tools/assetgen/Drawings.h"
#include "tools/assetgen/Spawn.h"

namespace {

// Both clips follow one path: each frame is drawn on a fresh canvas, its raw RGBA bytes are
// appended to one string, and the finished string is piped to ffmpeg in a single run. Raw video
// has no header, so these constants are all ffmpeg learns of the size and rate. A frame takes 512
// * 384 * 4 = 786432 bytes, so the 96 frames of the longer clip hold about 75 MB in memory until
// encoding ends.
constexpr int kW = 512, kH = 384, kFps = 24;
const Color kWhite = Color::hex(0xffffff);

// Succeeds if either encoder exits with 0. The second run starts only when the first fails; it
// gets the same frames again and, thanks to -y, may overwrite whatever the first left at the
// output path.
bool encode(const Context& ctx, const std::string& frames, const std::string& name) {
    std::string out = ctx.path(name);
    std::string size = std::to_string(kW) + "x" + std::to_string(kH);
    // ffmpeg applies options to the file that follows them, so everything before "-i -" describes
    // the raw input on stdin. The second -pix_fmt, added after it, sets the output format instead.
    std::vector<std::string> head{"ffmpeg",   "-y",   "-loglevel", "error", "-f", "rawvideo",
                                  "-pix_fmt", "rgba", "-s",        size,    "-r", std::to_string(kFps),
                                  "-i",       "-"};
    std::vector<std::string> h264 = head, mpeg4 = head;
    // yuv420p halves the colour resolution both ways, so kW and kH must stay even. The faststart
    // flag moves the index to the front of the file, so playback can begin before all of it is
    // read.
    for (const char* a : {"-c:v", "libx264", "-preset", "veryfast", "-crf", "28", "-pix_fmt", "yuv420p",
                          "-movflags", "+faststart"}) {
        h264.push_back(a);
    }
    for (const char* a : {"-c:v", "mpeg4", "-q:v", "5", "-pix_fmt", "yuv420p"}) {
        mpeg4.push_back(a);
    }
    h264.push_back(out);
    mpeg4.push_back(out);
    return runProgram(h264, frames) == 0 || runProgram(mpeg4, frames) == 0;
}

void append(std::string& frames, const Canvas& c) {
    // Copies the pixels as one block, which relies on a kW by kH canvas with four bytes per pixel
    // and no padding between rows. The explicit length matters because pixel bytes may be zero.
    frames.append(static_cast<const char*>(c.surface()->pixels), static_cast<size_t>(kW * kH * 4));
}

// Starts fast and slows to a stop: 0.5 gives 0.75 and 1 gives 1. Past 1 the curve turns back down,
// so callers must cap t.
float ease(float t) {
    return 1 - (1 - t) * (1 - t);
}

void landscape(Canvas& k, float t) {
    k.roundRect(0, 0, kW, kH, 0, Paint::vertical(Color::hex(0x3be8fb), Color::hex(0x23c9ed), 0, kH * 0.7f));
    for (int i = 0; i < 3; ++i) {
        // The clouds drift right at 12 pixels a second. The range wraps from 592 to -80, where the
        // whole cloud lies outside the frame, so a jump back would not be seen.
        float x = std::fmod(60 + i * 190 + t * 12, kW + 160) - 80, y = 60.0f + i * 25;
        k.circle(x, y, 26, kWhite);
        k.circle(x + 26, y + 6, 20, kWhite);
        k.circle(x - 24, y + 8, 18, kWhite);
    }
    k.ellipse(130, 420, 330, 150, Color::hex(0x9ccc65));
    k.ellipse(420, 430, 300, 150, Color::hex(0x8bc34a));
    // Painted last to cover the lower part of the hills. It fills y from 300 to 384, and the bear
    // in the intro stands at 330, within this band.
    k.roundRect(0, 300, kW, 84, 0, Color::hex(0xb6d52b));
}

bool logo(const Context& ctx) {
    std::string frames;
    SurfacePtr head = art::bearHead(ctx, 150);
    SurfacePtr name = ctx.fonts->text("小熊单词屋工作室", 36, Color::hex(0xff7043), 4, kWhite);
    // Multiplying before dividing keeps the half second in integer arithmetic: 24 * 5 / 2 = 60
    // frames, or 2.5 seconds.
    int n = kFps * 5 / 2;
    for (int f = 0; f < n; ++f) {
        float t = static_cast<float>(f) / kFps;
        Canvas k(kW, kH);
        k.roundRect(0, 0, kW, kH, 0,
                    Paint::radial(Color::hex(0xfffde7), Color::hex(0xffe0b2), kW / 2.0f, kH / 2.0f, 320));
        // The bear drops in and bounces.
        float drop = std::min(1.0f, t / 0.7f);
        // The sine is 0 at 0.7 s, so the bounce joins the fall without a jump. The absolute value
        // keeps it upward and the exponential fades it: near 0.92 s the sine peaks and the lift is
        // about 9 pixels.
        float bounce = drop < 1 ? 0 : std::abs(std::sin((t - 0.7f) * 7)) * 18 * std::exp(-(t - 0.7f) * 3);
        float y = -100 + ease(drop) * 250 - bounce;
        k.ellipse(kW / 2.0f, 232, 60 * std::min(1.0f, drop + 0.2f), 10, Color::hex(0x000000, 0.12f));
        k.blit(head.get(), kW / 2.0f - 75, y - 75, 150, 150);
        float a = std::clamp((t - 1.0f) / 0.6f, 0.0f, 1.0f);
        k.blit(name.get(), kW / 2.0f - name->w / 2.0f, 270, static_cast<float>(name->w),
               static_cast<float>(name->h), a);
        for (int i = 0; i < 6; ++i) {
            // 1.047 is about a sixth of a full turn in radians, which spaces the six stars evenly
            // on the ellipse. They share the name's alpha, so both fade in from 1.0 to 1.6 s.
            float ang = t * 1.5f + i * 1.047f;
            k.star(kW / 2.0f + 150 * std::cos(ang), 160 + 80 * std::sin(ang), 9, 5, 0.45f,
                   Color::hex(0xffd54f, a));
        }
        append(frames, k);
    }
    return encode(ctx, frames, "music/logoani.mp4");
}

bool intro(const Context& ctx) {
    std::string frames;
    SurfacePtr head = art::bearHead(ctx, 80);
    SurfacePtr body = art::bearBody(72, 76);
    SurfacePtr limb = art::bearLimb(26, 40);
    SurfacePtr title = ctx.fonts->text("小熊单词屋", 60, kWhite, 6, Color::hex(0xff7043));
    const char* letters[] = {"A", "B", "C", "a", "b", "c"};
    uint32_t colors[] = {0xff6f61, 0x42a5f5, 0x66bb6a, 0xffa726, 0xab47bc, 0x26c6da};
    int n = kFps * 4;
    for (int f = 0; f < n; ++f) {
        float t = static_cast<float>(f) / kFps;
        Canvas k(kW, kH);
        landscape(k, t);
        // Letters float up and down across the sky.
        for (int i = 0; i < 6; ++i) {
            // Adding i to the phase makes each letter lag its neighbour, so the row moves as a
            // wave between y 130 and 170.
            float x = 50 + i * 80, y = 150 + 20 * std::sin(t * 3 + i);
            k.roundRect(x - 22, y - 22, 44, 44, 10, Color::hex(colors[i]));
            SurfacePtr g = ctx.fonts->text(letters[i], 30, kWhite, 2, Color::hex(colors[i]).darker(0.4f));
            k.blit(g.get(), x - g->w / 2.0f, y - g->h / 2.0f, static_cast<float>(g->w),
                   static_cast<float>(g->h));
        }
        // The bear walks in from the left and stops in the middle.
        float bx = -60 + std::min(t / 2.5f, 1.0f) * (kW / 2.0f + 60), walking = t < 2.5f ? 1.0f : 0.0f;
        // bx reaches the centre, 256, at 2.5 s; walking then drops to 0 and cancels both swing and
        // bob, leaving the bear at rest.
        float swing = std::sin(t * 12) * walking, bob = std::abs(std::sin(t * 12)) * 4 * walking;
        float ground = 330;
        k.ellipse(bx, ground, 40, 7, Color::hex(0x000000, 0.15f));
        // The legs swing in opposite directions and go down before the body, which hides their
        // tops. Only body and head take the bob, so the feet stay on the ground; at the full 4
        // pixels the body still overlaps the legs by 14.
        k.blit(limb.get(), bx - 22 + swing * 6, ground - 42, 26, 40);
        k.blit(limb.get(), bx - 4 - swing * 6, ground - 42, 26, 40);
        k.blit(body.get(), bx - 36, ground - 100 - bob, 72, 76);
        k.blit(head.get(), bx - 40, ground - 165 - bob, 80, 80);
        float a = std::clamp((t - 2.6f) / 0.6f, 0.0f, 1.0f);
        k.blit(title.get(), kW / 2.0f - title->w / 2.0f, 40, static_cast<float>(title->w),
               static_cast<float>(title->h), a);
        append(frames, k);
    }
    return encode(ctx, frames, "music/startmovie.mp4");
}

}  // namespace

void addVideoJobs(Jobs& jobs) {
    // The "video" prefix matters: main.cpp matches it to start these jobs early, and --only
    // filters on the same names.
    jobs.push_back({"video logo", logo});
    jobs.push_back({"video intro", intro});
}
