// Every asset name the game can form (from its tables and its fixed names) is in the generated
// resource folder, and every file reads: pictures decode, animations and particle systems parse
// and point at pictures that exist, sounds and clips carry their formats' signatures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "pimberly/config/AssetNames.h"
#include "pimberly/config/ContentTables.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRes = PIM_RES_DIR;

// A file shorter than n gives just the bytes it has, and one that cannot be opened gives an empty
// string, since gcount() is then 0.
std::string readBytes(const fs::path& p, size_t n = 16) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

bool decodes(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.c_str());
    bool ok = s && s->w > 0 && s->h > 0;
    SDL_FreeSurface(s);
    return ok;
}

std::vector<std::string> namesEnding(const std::string& ext) {
    std::vector<std::string> out;
    for (const auto& n : AssetNames::allAssetNames()) {
        if (n.ends_with(ext)) {
            out.push_back(n);
        }
    }
    return out;
}

// Frame name → {x, y, w, h} of a format-2 sprite sheet, and its texture file.
struct Sheet {
    std::map<std::string, std::array<int, 4>> frames;
    std::string texture;
    bool ok = false;
};

// A plist dict is a flat run of key and value siblings, so each value is found as the element
// after its key. A file that does not parse comes back with ok false.
Sheet readSheet(const fs::path& plist) {
    Sheet sheet;
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str())) {
        return sheet;
    }
    pugi::xml_node top = doc.child("plist").child("dict");
    // The whole text must match, without spaces: "{{2,4},{64,32}}" gives {2, 4, 64, 32}, while
    // "{{2, 4},{64,32}}" does not match and its frame stays out of the map. Offsets may be
    // negative here, so that the bounds check against the picture can report them.
    std::regex rect(R"(\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\})");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        std::string k = key.text().get();
        if (k == "frames") {
            for (pugi::xml_node f = value.child("key"); f; f = f.next_sibling("key")) {
                pugi::xml_node fd = f.next_sibling("dict");
                for (pugi::xml_node fk = fd.child("key"); fk; fk = fk.next_sibling("key")) {
                    std::smatch m;
                    std::string text = fk.next_sibling().text().get();
                    if (std::string(fk.text().get()) == "frame" && std::regex_match(text, m, rect)) {
                        sheet.frames[f.text().get()] = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]),
                                                        std::stoi(m[4])};
                    }
                    if (std::string(fk.text().get()) == "rotated") {
                        // A plist boolean is the element's name, not its text. A turned frame lies
                        // in the picture with width and height swapped, which would make the later
                        // x + w and y + h check wrong.
                        EXPECT_STREQ(fk.next_sibling().name(), "false") << plist;
                    }
                }
            }
        } else if (k == "metadata") {
            for (pugi::xml_node mk = value.child("key"); mk; mk = mk.next_sibling("key")) {
                if (std::string(mk.text().get()) == "textureFileName") {
                    sheet.texture = mk.next_sibling().text().get();
                }
            }
        }
    }
    sheet.ok = !sheet.frames.empty() && !sheet.texture.empty();
    return sheet;
}

class AssetCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No SDL subsystem is started, as decoding pictures into surfaces needs no display or
        // audio device.
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
    }
};

}  // namespace

TEST_F(AssetCheck, EveryNameTheGameCanFormIsThere) {
    auto names = AssetNames::allAssetNames();
    // 195 cards in four forms plus voices, 29 letter ids, 13 houses, and the fixed names.
    EXPECT_GT(names.size(), 195u * 5);
    std::vector<std::string> missing;
    for (const auto& n : names) {
        std::error_code ec;
        // An empty file counts as missing. The error_code overloads report failure without
        // throwing, and file_size is asked just for files that exist.
        if (!fs::is_regular_file(kRes / n, ec) || fs::file_size(kRes / n, ec) == 0) {
            missing.push_back(n);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " missing, first: " << (missing.empty() ? "" : missing.front());
    EXPECT_EQ(AssetNames::lettersInUse().size(), 29u);  // a to z and the capitals B, T, V
}

TEST_F(AssetCheck, PicturesDecode) {
    int checked = 0;
    for (const auto& n : namesEnding(".png")) {
        EXPECT_TRUE(decodes(kRes / n)) << n;
        ++checked;
    }
    // The floor makes the test fail if the name list shrinks, where the loop alone would pass on
    // an empty one.
    EXPECT_GT(checked, 600);
}

TEST_F(AssetCheck, CardsFitTheirSeatsAndTilesTheirSlots) {
    auto size = [](const std::string& n) {
        SDL_Surface* s = IMG_Load((kRes / n).c_str());
        std::pair<int, int> wh{s ? s->w : 0, s ? s->h : 0};
        SDL_FreeSurface(s);
        return wh;
    };
    auto [cw, ch] = size(AssetNames::cardImage(1, 1));
    // The limit is 420: a card 466 high passes at 0.9 scale (419.4), one of 467 does not (420.3).
    EXPECT_LE(ch * 0.9, 500 - 2 * 40) << "the centre card fits the 500-high panel";
    auto [tw, th] = size(AssetNames::testCardImage(1, 1));
    EXPECT_LE(tw * 1.1, 230) << "pressed test cards stay apart";
    auto [lw, lh] = size(AssetNames::letterTile("1"));
    EXPECT_LE(lw, 94) << "ten tiles fit the narrowed slots";
    EXPECT_LE(lw * 10, 960) << "ten tiles edge to edge fit the test panel";
    auto [sw, sh] = size("image/word/Lumo_UI2_frameBG1_1.png");
    // The slot may be up to one pixel narrower than the tile: for a tile of 94 the frame must be
    // 115 wide (93.15), as 114 gives 92.34.
    EXPECT_GE(sw * 0.81, lw - 1) << "a tile fits a narrowed slot";
    EXPECT_EQ(size(AssetNames::testCardBack()), size(AssetNames::testCardImage(1, 1)));
    EXPECT_EQ(size("image/wenhao.png"), size(AssetNames::cardImage(1, 1)));
    (void)cw, (void)th, (void)lh, (void)sh;
}

TEST_F(AssetCheck, AnimationsParseWithTheirSheetsAndMovements) {
    // Movements the screens play, and whether they must loop (stopped at the first loop end) or
    // end by themselves (a complete event).
    struct Need {
        std::string movement;
        int loop;  // 1 loops, 0 ends by itself, -1 either
    };
    // Keyed by the file's stem. The loop below goes over the asset names and looks entries up
    // here, so an entry takes effect when a file of that stem is among them.
    std::map<std::string, std::vector<Need>> needs{
        {"mapmao", {{"mapmao", -1}}},
        {"mapniao", {{"mapniao", -1}}},
        {"mapying", {{"mapying", -1}}},
        {"niuchangge", {{"Animation1", 1}, {"Animation2", -1}, {"Animation3", -1}}},
        {"yangtiaotiao", {{"Animation1", 1}, {"Animation2", -1}, {"Animation3", -1}}},
        {"yanshudd", {{"Animation1", -1}, {"Animation2", -1}, {"Animation3", 0}}},
        {"mazhatiao", {{"Animation2", 1}}},
        {"mifengfei", {{"Animation1", -1}}},
        {"shan1", {{"Animation1", -1}}},
        {"shan2", {{"Animation1", -1}}},
        {"qingwa", {{"Animation1", 1}}},
        {"duck", {{"Animation1", 1}}},
        {"walk1", {{"xiongzou", 1}, {"dong1", -1}, {"dong2", -1}}},
        {"hudie", {{"hudie", -1}}},
        {"hudie2", {{"Animation1", -1}}},
        {"zimua", {{"zimua", -1}}},
        {"zimub", {{"zimub", -1}}},
        {"zimuc", {{"zimuc", -1}}},
        {"xiongpao", {{"xiongpao", -1}}},
        {"Login", {{"Animation1", 0}}},
        {"feia", {{"feia", -1}}},
        {"feib", {{"feib", -1}}},
        {"feic", {{"feic", -1}}},
        {"happysad", {{"happy", -1}, {"sad", -1}, {"zhengchang", -1}}},
        {"fly", {{"Animation1", -1}}},
        {"changewaitting", {{"Animation1", -1}}},
    };
    int checked = 0;
    for (const auto& n : namesEnding(".ExportJson")) {
        fs::path file = kRes / n;
        std::ifstream in(file);
        // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
        // into a failure naming the file.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << n;
        std::string stem = file.stem().string();
        ASSERT_TRUE(doc["armature_data"].is_array() && !doc["armature_data"].empty()) << n;
        // The engine tests create an armature by its file's stem, so the name inside must be the
        // same.
        EXPECT_EQ(doc["armature_data"][0].value("name", ""), stem) << n;
        ASSERT_TRUE(doc["animation_data"].is_array() && !doc["animation_data"].empty()) << n;
        std::map<std::string, nlohmann::json> movs;
        for (const auto& m : doc["animation_data"][0]["mov_data"]) {
            movs[m.value("name", "")] = m;
        }
        // A file without an entry in needs must still have a movement called Animation1, looping
        // or not.
        std::vector<Need> need = needs.count(stem) ? needs[stem] : std::vector<Need>{{"Animation1", -1}};
        for (const auto& [mov, loop] : need) {
            ASSERT_TRUE(movs.count(mov)) << n << " lacks " << mov;
            if (loop >= 0) {
                // The default is the opposite of what is wanted, so a movement without lp fails
                // both ways: for loop 1 it reads false against true, for loop 0 true against
                // false.
                EXPECT_EQ(movs[mov].value("lp", !loop), loop == 1) << n << " " << mov;
            }
        }
        if (stem == "Login") {
            EXPECT_GT(movs["Animation1"].value("dr", 0), 40) << "the title plays on from frame 40";
        }
        // Every bone's picture is a frame of the sheet, inside the sheet's picture.
        ASSERT_EQ(doc["config_file_path"].size(), 1u) << n;
        // The sheet's path counts from the ExportJson's own folder, and the texture's below from
        // the sheet's.
        fs::path plist = file.parent_path() / doc["config_file_path"][0].get<std::string>();
        Sheet sheet = readSheet(plist);
        ASSERT_TRUE(sheet.ok) << plist;
        SDL_Surface* png = IMG_Load((plist.parent_path() / sheet.texture).c_str());
        ASSERT_NE(png, nullptr) << sheet.texture;
        for (const auto& bone : doc["armature_data"][0]["bone_data"]) {
            std::string frame = bone["display_data"][0].value("name", "");
            ASSERT_TRUE(sheet.frames.count(frame)) << n << " " << frame;
            auto [x, y, w, h] = sheet.frames[frame];
            // The frame's far edge may touch the picture's: x 100 and width 28 fit a picture 128
            // wide, not one of 127.
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= png->w && y + h <= png->h) << n << " " << frame;
        }
        SDL_FreeSurface(png);
        ++checked;
    }
    EXPECT_GT(checked, 195 + 29 + 20);
}

TEST_F(AssetCheck, ParticlesParseAndTheirTexturesDecode) {
    for (const auto& n : namesEnding(".plist")) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kRes / n).c_str())) << n;
        std::map<std::string, std::string> values;
        pugi::xml_node top = doc.child("plist").child("dict");
        for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
            // Values stay text. An element with no text, such as a plist boolean, gives an empty
            // string, but its key still counts as present.
            values[key.text().get()] = key.next_sibling().text().get();
        }
        for (const char* k : {"maxParticles", "duration", "particleLifespan", "speed", "startParticleSize",
                              "startColorAlpha", "blendFuncSource", "textureFileName"}) {
            EXPECT_TRUE(values.count(k)) << n << " lacks " << k;
        }
        // Compared as text, so 0.0 would not pass, and a missing key reads as an empty string and
        // fails too.
        EXPECT_EQ(values["emitterType"], "0") << n;
        EXPECT_GT(std::stod(values["maxParticles"]), 0) << n;
        EXPECT_TRUE(decodes((kRes / n).parent_path() / values["textureFileName"])) << n;
    }
}

TEST_F(AssetCheck, SoundsAndClipsCarryTheirSignatures) {
    for (const auto& n : AssetNames::allAssetNames()) {
        fs::path p = kRes / n;
        if (n.ends_with(".wav")) {
            std::string head = readBytes(p, 12);
            // RIFF, four bytes of length that are skipped here, then WAVE at offset 8.
            EXPECT_TRUE(head.starts_with("RIFF") && head.substr(8, 4) == "WAVE") << n;
            EXPECT_GT(fs::file_size(p), 1000u) << n;
        } else if (n.ends_with(".mp3")) {
            std::string head = readBytes(p, 3);
            // An MP3 may open with an ID3 tag or directly with an MPEG frame, whose first eleven
            // bits are set: 0xff 0xfb passes, as 0xfb & 0xe0 is 0xe0. The casts matter where char
            // is signed, since 0xff would read as -1.
            bool id3 = head.starts_with("ID3");
            bool frame = head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xff &&
                         (static_cast<unsigned char>(head[1]) & 0xe0) == 0xe0;
            EXPECT_TRUE(id3 || frame) << n;
            EXPECT_GT(fs::file_size(p), 1000u) << n;
        } else if (n.ends_with(".mp4")) {
            EXPECT_EQ(readBytes(p, 8).substr(4, 4), "ftyp") << n;
        }
    }
}

TEST_F(AssetCheck, SharedWordsShareOneSoundAndKeepTheirOwnCards) {
    // Every card goes into the list of its word as a (house, card) pair, so a list longer than one
    // is a word that several cards share.
    std::map<std::string, std::vector<std::pair<int, int>>> cards;
    for (int h = 1; h <= kHouseCount; ++h) {
        for (int c = 1; c <= kCardsPerHouse; ++c) {
            cards[wordRow(h, c).value("word", "")].push_back({h, c});
        }
    }
    int shared = 0;
    for (const auto& [word, list] : cards) {
        if (list.size() < 2) {
            continue;
        }
        ++shared;
        // The sound's name is formed from the word alone, so one file serves all its cards;
        // pictures and voices are named by house and card.
        EXPECT_TRUE(fs::exists(kRes / AssetNames::wordSound(word)));
        EXPECT_NE(AssetNames::cardImage(list[0].first, list[0].second),
                  AssetNames::cardImage(list[1].first, list[1].second));
        EXPECT_NE(fs::file_size(kRes / AssetNames::cardVoice(list[0].first, list[0].second)), 0u);
    }
    EXPECT_EQ(shared, 2);
}
