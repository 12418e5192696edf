// Every sound: English words and letter names by espeak-ng, Chinese prompts and guide voices by
// its Mandarin voice, animal calls, footsteps and three short tunes synthesised here.
#include <set>

#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"
#include "tools/assetgen/Drawings.h"
#include "tools/assetgen/Sound.h"

namespace {

using synth::noise;
using synth::tone;

// Speaks into a scratch WAV, then encodes it as MP3 under `name`.
bool speakMp3(const Context& ctx, const std::string& voice, const std::string& text, const std::string& name,
              int speed = 150, int pitch = 55, bool ssml = false) {
    // The scratch name keeps the full output name, as in "x.mp3.wav", so jobs with different
    // outputs do not share a scratch name.
    std::string wav = ctx.scratch(name + ".wav");
    // If speaking fails the encoder is not started. The scratch WAV is removed on both outcomes.
    bool ok = speak(voice, text, wav, speed, pitch, ssml) && wavToMp3(wav, ctx.path(name));
    std::filesystem::remove(wav);
    return ok;
}

bool synthMp3(const Context& ctx, Samples s, const std::string& name) {
    // The samples came in by value, so scaling touches only this copy. Because the peak is set
    // here, the gains inside one sound matter only relative to each other.
    synth::normalise(s);
    std::string wav = ctx.scratch(name + ".wav");
    bool ok = writeWav(wav, s) && wavToMp3(wav, ctx.path(name));
    std::filesystem::remove(wav);
    return ok;
}

bool synthWav(const Context& ctx, Samples s, const std::string& name) {
    synth::normalise(s);
    // Unlike the MP3 path this writes straight to the final place, with no scratch file to remove.
    return writeWav(ctx.path(name), s);
}

// ---- animals ----

Samples meow() {
    // The buffer starts empty and each tone grows it as far as it needs, here to 0.25 + 0.45 = 0.7
    // seconds.
    Samples s;
    tone(s, 0.0, 0.55, 520, 780, 0.5, 3, 0.05, 0.2, 6, 0.02);
    tone(s, 0.0, 0.55, 1040, 1500, 0.2, 0, 0.05, 0.2);
    // The falling half enters at 0.25 while the rising half still sounds. That one starts its
    // release at 0.35 and ends at 0.55, so the two cross-fade into one call.
    tone(s, 0.25, 0.45, 760, 430, 0.4, 3, 0.02, 0.25, 5, 0.02);
    return s;
}

Samples chirp() {
    Samples s;
    for (int i = 0; i < 4; ++i) {
        // Chirps start every 0.14 seconds and last 0.09, which leaves gaps of 0.05. The fourth
        // ends at 0.51, before the closing trill at 0.65.
        tone(s, i * 0.14, 0.09, 2400, 4200, 0.5, 0, 0.005, 0.03);
    }
    tone(s, 0.65, 0.22, 3600, 2200, 0.4, 0, 0.01, 0.08, 20, 0.03);
    return s;
}

Samples hoot() {
    Samples s;
    tone(s, 0.0, 0.35, 420, 380, 0.6, 0, 0.06, 0.15);
    tone(s, 0.5, 0.6, 430, 360, 0.6, 0, 0.06, 0.3, 5, 0.02);
    return s;
}

Samples moo() {
    Samples s;
    tone(s, 0.0, 1.3, 130, 105, 0.5, 3, 0.25, 0.4, 4, 0.015);
    // One octave above the saw at both ends of the glide, so the ratio stays 2 all the way and the
    // two voices blend instead of drifting apart.
    tone(s, 0.0, 1.3, 260, 210, 0.25, 1, 0.25, 0.4);
    return s;
}

Samples baa() {
    Samples s;
    tone(s, 0.0, 0.9, 330, 300, 0.5, 3, 0.05, 0.3);
    tone(s, 0.0, 0.9, 990, 900, 0.15, 0, 0.05, 0.3);
    // This must follow both tones, since it shapes whatever the buffer holds at that moment. At 18
    // Hz the 0.9 seconds get about 16 pulses, which make the bleat.
    synth::tremolo(s, 18, 0.6);
    return s;
}

Samples ribbit() {
    Samples s;
    for (int i = 0; i < 2; ++i) {
        double t = i * 0.32;
        for (int k = 0; k < 7; ++k) {
            // Each croak is a train of seven 20 ms pulses, one every 25 ms, so it lasts 0.17
            // seconds. The second croak starts at 0.32, after a clear pause.
            tone(s, t + k * 0.025, 0.02, 180, 220, 0.7, 2, 0.002, 0.01);
        }
    }
    return s;
}

Samples quack() {
    Samples s;
    for (int i = 0; i < 2; ++i) {
        tone(s, i * 0.3, 0.2, 620, 420, 0.5, 3, 0.01, 0.08);
        // An octave above the saw and in step with it, with the same envelope, so it adds a harsh
        // edge and is not heard as a second voice.
        tone(s, i * 0.3, 0.2, 1240, 840, 0.3, 2, 0.01, 0.08);
    }
    return s;
}

Samples squeak() {
    Samples s;
    tone(s, 0.0, 0.12, 1800, 2600, 0.5, 0, 0.005, 0.05);
    tone(s, 0.18, 0.16, 2000, 3000, 0.5, 0, 0.005, 0.06);
    noise(s, 0.0, 0.08, 0.4, 900, 0.002, 0.05, 5);  // the pop out of the ground
    return s;
}

Samples footsteps() {
    // One second that loops: two soft steps on a path.
    Samples s = synth::silence(1.0);
    // The steps start at 0.05 and 0.55, half a second apart, so the spacing stays even when the
    // loop wraps round. Different seeds, pitches and gains keep them from sounding identical.
    noise(s, 0.05, 0.12, 0.8, 500, 0.005, 0.1, 11);
    tone(s, 0.05, 0.08, 110, 70, 0.4, 0, 0.003, 0.06);
    noise(s, 0.55, 0.12, 0.7, 550, 0.005, 0.1, 12);
    tone(s, 0.55, 0.08, 120, 75, 0.35, 0, 0.003, 0.06);
    // Pins the length to exactly one second of samples. A longer sound added above would otherwise
    // stretch the loop and upset the walking rhythm.
    s.resize(kSampleRate);
    return s;
}

// ---- tunes (semitones from A4; 99 rests) ----

Samples tune(const std::vector<std::pair<int, double>>& lead, const std::vector<std::pair<int, double>>& bass,
             double bpm, int repeats) {
    Samples s;
    // Length of a beat in seconds: 120 bpm gives 0.5, so the 16 beats of the map tune take 8
    // seconds a round.
    double beat = 60.0 / bpm, t = 0;
    for (int r = 0; r < repeats; ++r) {
        // The lead alone decides when the next round starts. The bass has to add up to the same
        // number of beats, 16 in each of the tunes below, or it would overlap the next round or
        // leave a hole.
        double end = synth::melody(s, t, beat, lead, 0.35, 1);
        synth::melody(s, t, beat, bass, 0.25, 0);
        // A light tick on each beat.
        for (double b = t; b < end - 1e-6; b += beat) {
            // The seed follows the time, 50 at half a second, so ticks differ from one another yet
            // repeat from run to run. The loop stops a hair before the end so that rounding cannot
            // add a tick on the next round's first beat.
            noise(s, b, 0.03, 0.12, 6000, 0.001, 0.02, static_cast<unsigned>(b * 100));
        }
        t = end;
    }
    return s;
}

Samples mapTune() {
    return tune({{3, 1},
                 {7, 1},
                 {10, 1},
                 {7, 1},
                 {8, 1},
                 {12, 1},
                 {10, 2},
                 {7, 1},
                 {5, 1},
                 {3, 1},
                 {5, 1},
                 {7, 2},
                 {3, 2}},
                {{-21, 2}, {-14, 2}, {-16, 2}, {-13, 2}, {-21, 2}, {-14, 2}, {-18, 2}, {-21, 2}}, 120, 2);
}

Samples titleTune() {
    return tune(
        {{0, 0.5}, {4, 0.5}, {7, 0.5}, {12, 0.5}, {11, 1},  {7, 1}, {9, 0.5}, {7, 0.5}, {4, 0.5}, {2, 0.5},
         {4, 2},   {0, 0.5}, {4, 0.5}, {7, 0.5},  {9, 0.5}, {7, 1}, {4, 1},   {2, 1},   {-1, 1},  {0, 2}},
        {{-24, 2}, {-17, 2}, {-19, 2}, {-20, 2}, {-24, 2}, {-15, 2}, {-17, 2}, {-24, 2}}, 132, 2);
}

Samples calmTune() {
    return tune({{-2, 1}, {2, 1}, {5, 2}, {3, 1}, {2, 1}, {0, 2}, {-2, 1}, {0, 1}, {2, 1}, {3, 1}, {2, 4}},
                {{-26, 4}, {-21, 4}, {-23, 4}, {-26, 4}}, 96, 2);
}

// ---- voices ----

struct Voice {
    // The name is both the output file and part of the job's label.
    std::string name, text;
};

const std::vector<Voice>& guideVoices() {
    static const std::vector<Voice> v{
        {"music/dialogue_start.mp3",
         "你好，小朋友！我是小白熊。点一点地上的脚印，我就会走过去；点一点小屋，就能进去学习啦！"},
        {"music/dialogue_study.mp3", "把字母拖到正确的位置，拼出这个单词吧！"},
        {"music/dialogue_test.mp3", "听一听，看一看，找出正确的图片吧！"},
        {"music/dialogue_close.mp3", "要先学完这里的单词，才可以来测验哦！"},
        {"music/dialogue_studyfinish.mp3", "太棒了！你学会了这里所有的单词，快去测验一下吧！"},
        {"music/dialogue_testfinish.mp3", "测验完成啦，看看你的成绩吧！"},
        {"music/dialogue_right.mp3", "答对了，真棒！"},
        {"music/dialogue_right1.mp3", "拼对了，再拼一次吧！"},
        {"music/dialogue_right3.mp3", "太棒了，你学会了这个单词！"},
        {"music/dialogue_wrong.mp3", "不对哦，再想一想！"},
    };
    return v;
}

}  // namespace

// Only queues work: nothing is spoken or drawn into a file until a job is run with its Context.
// The lambdas capture by value because the loop variables and the word set are gone by then.
void addSoundJobs(Jobs& jobs) {
    // English words: a word in two houses has one file.
    std::set<std::string> words;
    // Houses and cards count from 1, and both ends are included.
    for (int h = 1; h <= kHouseCount; ++h) {
        for (int c = 1; c <= kCardsPerHouse; ++c) {
            words.insert(wordRow(h, c).value("word", std::string()));
            jobs.push_back({"sound prompt " + AssetNames::cardKey(h, c), [h, c](const Context& ctx) {
                                std::string zh = art::cardInfo(ctx, h, c).value("zh", std::string());
                                // A card without a Chinese text falls back to its English word, so
                                // the prompt still has something to say.
                                if (zh.empty()) {
                                    zh = wordRow(h, c).value("word", std::string());
                                }
                                return speakMp3(ctx, mandarinVoice(), zh, AssetNames::cardVoice(h, c), 130,
                                                60);
                            }});
        }
        jobs.push_back({"sound greeting " + std::to_string(h), [h](const Context& ctx) {
                            std::string name = art::houseName(h);
                            return speakMp3(ctx, mandarinVoice(),
                                            "欢迎来到" + name + "！我们一起来学英语单词吧！",
                                            AssetNames::houseGreeting(h), 140, 60);
                        }});
    }
    for (const auto& w : words) {
        jobs.push_back({"sound word " + w, [w](const Context& ctx) {
                            // Slow and clear; "TV" is read letter by letter by the voice itself.
                            return speak("en-us", w, ctx.path(AssetNames::wordSound(w)), 125, 55);
                        }});
    }
    for (const auto& id : AssetNames::lettersInUse()) {
        jobs.push_back({"sound letter " + id, [id](const Context& ctx) {
                            // The SSML flag passed below makes espeak-ng treat the tag as markup
                            // and say the letter's name.
                            std::string letter(1, letterOfId(id));
                            return speakMp3(ctx, "en-us",
                                            "<say-as interpret-as=\"characters\">" + letter + "</say-as>",
                                            AssetNames::letterSound(id), 130, 60, true);
                        }});
    }
    for (const auto& v : guideVoices()) {
        jobs.push_back({"sound voice " + v.name, [v](const Context& ctx) {
                            return speakMp3(ctx, mandarinVoice(), v.text, v.name, 140, 62);
                        }});
    }
    jobs.push_back({"sound animals", [](const Context& ctx) {
                        // The single & runs every sound even after one fails, where && would stop
                        // at the first failure. The job succeeds only if all of them do. The order
                        // is not fixed, which is fine as each writes its own file.
                        return synthMp3(ctx, meow(), "music/sound_cat.mp3") &
                               synthWav(ctx, chirp(), "music/sound_bird.wav") &
                               synthMp3(ctx, hoot(), "music/sound_owl.mp3") &
                               synthMp3(ctx, moo(), "music/sound_cow.mp3") &
                               synthMp3(ctx, baa(), "music/sound_sheep.mp3") &
                               synthMp3(ctx, ribbit(), "music/sound_frog.mp3") &
                               synthMp3(ctx, quack(), "music/sound_duck.mp3") &
                               synthMp3(ctx, squeak(), "music/sound_mole.mp3") &
                               synthWav(ctx, footsteps(), "music/sound_mapwalk.wav");
                    }});
    jobs.push_back(
        {"tune map", [](const Context& ctx) { return synthMp3(ctx, mapTune(), "music/mapmusic.mp3"); }});
    jobs.push_back({"tune title",
                    [](const Context& ctx) { return synthMp3(ctx, titleTune(), "music/startmusic.mp3"); }});
    jobs.push_back({"tune background", [](const Context& ctx) {
                        return synthMp3(ctx, calmTune(), "music/music_background.mp3");
                    }});
}
