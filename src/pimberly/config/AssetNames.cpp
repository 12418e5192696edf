/*
 * Joins numbers, letter ids and table fields into resource paths; nothing here checks that a file
 * exists. The small builders feed one another, as cardKey does for the names of a card, and the
 * collectors at the end call the same builders for each house, card, letter and map row. A change
 * to a builder therefore changes the single name and the full list together. No state is kept: the
 * collectors read the content tables through wordRow and contentTable on each call and gather
 * names in a set to drop repeats.
 */
#include "pimberly/config/AssetNames.h"

#include <algorithm>
#include <set>

#include "pimberly/config/ContentTables.h"

namespace AssetNames {

namespace {

std::string str(int n) {
    return std::to_string(n);
}

// Joins pieces of mixed kinds, since a std::string and a string_view have no common + before
// C++26. The views are read only during the call, so a temporary such as str(d) may be passed
// directly.
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts) {
        out += p;
    }
    return out;
}

// The only map table names that allAssetNames can turn into animations. Their files also stand in
// kFixedNames, so a new animal belongs in both lists.
constexpr std::array<std::string_view, 4> kMapAnimals{"niuchangge", "yangtiaotiao", "yanshudd", "mazhatiao"};

// Names fixed by the screens themselves, without extension where a loop adds it below.
constexpr std::string_view kFixedNames[] = {
    // map (image/map/)
    "image/map/map_00.png",
    "image/map/map_frame.png",
    "image/map/e_bg_jiese.png",
    "image/map/e_bg_1.png",
    "image/map/grass1.png",
    "image/map/grass2.png",
    "image/map/grass3.png",
    "image/map/grass4.png",
    "image/map/grass5.png",
    "image/map/grass6.png",
    "image/map/road.png",
    "image/map/e_lu.png",
    "image/map/clay1.png",
    "image/map/comingsoon.png",
    "image/map/flower.png",
    "image/map/tree_1.png",
    "image/map/tree_3.png",
    "image/map/he2.png",
    "image/map/heye.png",
    "image/map/heye2.png",
    "image/map/lake_2.png",
    // image/
    "image/icon_book.png",
    "image/backquillory.png",
    "image/icon_esc.png",
    "image/tk.png",
    "image/wenhao.png",
    "image/tujianicon.png",
    "image/pm_r.png",
    "image/danyuan.png",
    "image/kaishi.png",
    "image/know1.png",
    "image/know2.png",
    "image/know3.png",
    "image/know4.png",
    "image/know5.png",
    "image/know7.png",
    "image/knowicon.png",
    "image/p.png",
    "image/t.png",
    "image/Lumo_UI1_frameBG1.png",
    "image/Lumo_UI1_frameBG1_1.png",
    "image/Lumo_UI1_frameBG1_2.png",
    "image/Lumo_UI1_frameBG1_3.png",
    "image/Lumo_UI1_frameBG1_4.png",
    "image/Lumo_UI1_frameBG2.png",
    "image/Lumo_UI1_home.png",
    "image/Lumo_learnbtn.png",
    "image/Lumo_UI1_icon_s2.png",
    "image/UI2_titlecharacter.png",
    "image/pim_chaoshi1.png",
    "image/pim_chaoshi2.png",
    "image/pim_chaoshi3.png",
    "image/pim_chaoshi4.png",
    "image/cardx/cardx_f.png",
    // image/common/
    "image/common/xiaokuang.png",
    "image/common/know6.png",
    "image/common/Lumo_UI1_icon_s1.png",
    "image/common/frameBG1_2.png",
    // image/word/
    "image/word/Lumo_UI2_frameBG1.png",
    "image/word/Lumo_UI2_frameBG1_1.png",
    "image/word/ui2_Z.png",
    "image/word/ui2_W.png",
    "image/word/ui2_H.png",
    // image/set/
    "image/set/set.png",
    "image/set/set1.png",
    "image/set/set2.png",
    "image/set/set5.png",
    "image/set/set6.png",
    "image/set/set7.png",
    "image/set/set8.png",
    "image/set/set9.png",
    "image/set/set10.png",
    "image/set/set11.png",
    "image/set/set12.png",
    "image/set/set13.png",
    "image/set/set14.png",
    "image/set/set15.png",
    "image/set/set16.png",
    "image/set/set17.png",
    "image/set/set18.png",
    "image/set/en_tuijian.png",
    "image/set/en_tuijian_02.png",
    "image/set/en_tuijian_05.png",
    "image/set/en_tuijian_06.png",
    "image/set/en_tuijian_07.png",
    "image/set/cn_tuijian_03.png",
    "image/set/en_shezhi_guanggaotu.png",
    // image/login/
    "image/login/login1.png",
    "image/login/login4.png",
    "image/login/login6.png",
    "image/login/login11.png",
    "image/login/login_icon.png",
    "image/login/icon1.png",
    // image/bigdialog/
    "image/bigdialog/house_d.png",
    "image/bigdialog/Lumo_UI1_icon_s2.png",
    "image/bigdialog/come_in.png",
    "image/bigdialog/light.png",
    "image/bigdialog/light_2.png",
    // image/babydialog/
    "image/babydialog/word_frame.png",
    "image/babydialog/icon_wf.png",
    // image/right/
    "image/right/light_1.png",
    "image/right/light_2.png",
    "image/right/role1.png",
    "image/right/role1_1.png",
    // music/
    "music/mapmusic.mp3",
    "music/startmusic.mp3",
    "music/music_background.mp3",
    "music/dialogue_start.mp3",
    "music/dialogue_study.mp3",
    "music/dialogue_test.mp3",
    "music/dialogue_close.mp3",
    "music/dialogue_studyfinish.mp3",
    "music/dialogue_testfinish.mp3",
    "music/dialogue_right.mp3",
    "music/dialogue_wrong.mp3",
    "music/sound_cat.mp3",
    "music/sound_bird.wav",
    "music/sound_owl.mp3",
    "music/sound_cow.mp3",
    "music/sound_sheep.mp3",
    "music/sound_frog.mp3",
    "music/sound_duck.mp3",
    "music/sound_mole.mp3",
    "music/sound_mapwalk.wav",
    "music/logoani.mp4",
    "music/startmovie.mp4",
    // animations and particles
    "ani/mapmao.ExportJson",
    "ani/mapniao.ExportJson",
    "ani/mapying.ExportJson",
    "ani/niuchangge.ExportJson",
    "ani/yangtiaotiao.ExportJson",
    "ani/yanshudd.ExportJson",
    "ani/mazhatiao.ExportJson",
    "ani/mifengfei.ExportJson",
    "ani/shan1.ExportJson",
    "ani/shan2.ExportJson",
    "ani/qingwa.ExportJson",
    "ani/duck.ExportJson",
    "ani/walk1.ExportJson",
    "ani/hudie.ExportJson",
    "ani/hudie2.ExportJson",
    "ani/zimua.ExportJson",
    "ani/zimub.ExportJson",
    "ani/zimuc.ExportJson",
    "ani/xiongpao.ExportJson",
    "ani/Login.ExportJson",
    "ani/feia.ExportJson",
    "ani/feib.ExportJson",
    "ani/feic.ExportJson",
    "ani/happysad.ExportJson",
    "ani/fly.ExportJson",
    "ani/pp2.plist",
    "ani/bomb.plist",
    "ani/lizi1.plist",
    "ani/lizi2.plist",
    "ani/lizi3.plist",
    // core resource folder
    "coreres/ui00_all_promptB.png",
    "coreres/ui00_all_promptB1.png",
    "coreres/ui_title_buttonD3.png",
    "coreres/ui00_all_buttonA1.png",
    "coreres/quillorylogin2_framebg.png",
    "coreres/ui00_all_bg1.png",
    "coreres/ui00_all_buttonW_close.png",
    "coreres/changewaitting.ExportJson",
    "coreres/img/ui00_all_bg1.png",
    "coreres/img/ui00_all_buttonW_close.png",
    "coreres/img/wsk.png",
    "coreres/img/ui00_all_promptX.png",
    "coreres/img/handwrite3_numbercha.png",
};

}  // namespace

// The underscore keeps the pairs apart: house 1, card 12 gives "1_12" and house 11, card 2 gives
// "11_2", where plain digits would give 112 for both. The numbers are not checked against the
// house and card ranges.
std::string cardKey(int house, int card) {
    return str(house) + "_" + str(card);
}
std::string cardImage(int house, int card) {
    return "image/card/card" + cardKey(house, card) + ".png";
}
std::string cardAnimation(int house, int card) {
    return "moviecard/card" + cardKey(house, card) + ".ExportJson";
}
// Equals the file name from cardAnimation without folder and extension. Both go through cardKey,
// so a change to the key keeps them in step.
std::string cardArmature(int house, int card) {
    return "card" + cardKey(house, card);
}
std::string testCardImage(int house, int card) {
    return testCardImage(cardKey(house, card));
}
// For callers that already hold a key from cardKey; the overload with two numbers ends here too,
// so the path is written once.
std::string testCardImage(std::string_view key) {
    return cat({"image/cardx/cardx", key, ".png"});
}
// The same path is written out in kFixedNames, which is how it reaches the asset lists; change the
// two together.
std::string testCardBack() {
    return "image/cardx/cardx_f.png";
}
std::string smallCardImage(int cardId) {
    return "image/cardxiao/" + str(cardId) + ".png";
}
std::string cardVoice(int house, int card) {
    return "music/cnvoice/voice_" + cardKey(house, card) + ".mp3";
}
// Words and letters share the music folder, and the extension tells them apart: .wav for a word
// here, .mp3 for a letter in letterSound.
std::string wordSound(std::string_view word) {
    return cat({"music/", word, ".wav"});
}

std::string letterTile(std::string_view id) {
    return cat({"image/word/word_", id, ".png"});
}
// The trailing d comes after the id: "D2" gives "image/word/word_D2d.png", while its tile is
// "image/word/word_D2.png".
std::string letterOutline(std::string_view id) {
    return cat({"image/word/word_", id, "d.png"});
}
std::string letterAnimation(std::string_view id) {
    return cat({"ani/Bones", id, ".ExportJson"});
}
std::string letterArmature(std::string_view id) {
    return cat({"Bones", id});
}
std::string letterSound(std::string_view id) {
    return cat({"music/", id, ".mp3"});
}

// The one house name that comes from kHouseTable and not from the number itself. The table is
// indexed from 0, hence house - 1, and the range check keeps the index inside it. A house outside
// the range gives an empty string, so a caller with an unchecked number must be ready for that.
std::string houseGreeting(int house) {
    if (house < 1 || house > kHouseCount) {
        return {};
    }
    return cat({"music/dialogue_", kHouseTable[house - 1].voiceName, ".mp3"});
}
std::string sceneImage(int house) {
    return "image/scenes/" + str(house) + ".png";
}
std::string previewImage(int house) {
    return "image/yulan/" + str(house) + ".png";
}
std::string enterButtonImage(int house) {
    return "image/bigdialog/" + str(house) + ".png";
}
std::string houseDialogImage(int house) {
    return "image/bigdialog/house_" + str(house) + ".png";
}
std::string mapHouseImage(int house) {
    return "image/map/house_" + str(house) + ".png";
}

std::string mapPicture(std::string_view pic) {
    return cat({"image/map/", pic, ".png"});
}
bool isMapAnimal(std::string_view pic) {
    return std::find(kMapAnimals.begin(), kMapAnimals.end(), pic) != kMapAnimals.end();
}
std::string animation(std::string_view name) {
    return cat({"ani/", name, ".ExportJson"});
}
// Particles lie in the same folder as the animations and differ only by extension.
std::string particle(std::string_view name) {
    return cat({"ani/", name, ".plist"});
}

std::string praiseVoice(int n) {
    return "music/dialogue_right" + str(n) + ".mp3";
}
std::string guideText(int form) {
    return "image/babydialog/word" + str(form) + ".png";
}
// The character is made a string first, because "image/" + set would move the literal's pointer by
// the character's code instead of appending it. Set 'p' and digit 7 give "image/p7.png".
std::string digitImage(char set, int digit) {
    return "image/" + std::string(1, set) + str(digit) + ".png";
}

// Walks each card of each house and gathers the ids in a set, so a letter shared by many words
// appears once.
std::vector<std::string> lettersInUse() {
    std::set<std::string> ids;
    for (int h = 1; h <= kHouseCount; ++h) {
        for (int c = 1; c <= kCardsPerHouse; ++c) {
            const auto& row = wordRow(h, c);
            // A row that is not an object, a mark that is not an array and an id that is not a
            // string are passed over without an error.
            if (row.is_object() && row["mark"].is_array()) {
                for (const auto& id : row["mark"]) {
                    if (id.is_string()) {
                        ids.insert(id.get<std::string>());
                    }
                }
            }
        }
    }
    // The set holds the ids in text order, where "10" comes before "2", so they are copied out and
    // sorted again by letter.
    std::vector<std::string> out(ids.begin(), ids.end());
    // Small letters by number, then capitals by number.
    auto rank = [](const std::string& id) {
        // Small letters rank from 0 to 25 and capitals from 100 to 125, so each small letter comes
        // before the capitals: 'c' ranks 2, 'b' ranks 1 and 'C' ranks 102.
        char ch = letterOfId(id);
        return ch >= 'a' ? ch - 'a' : 100 + (ch - 'A');
    };
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return out;
}

// Adds the numbered families to the written-out names, so a new digit set, praise clip or guide
// picture needs an entry in its loop here. The order is that of the list and loops, not
// alphabetical.
std::vector<std::string> fixedAssetNames() {
    std::vector<std::string> out(std::begin(kFixedNames), std::end(kFixedNames));
    for (char set : {'p', 'r', 'w', 't'}) {
        for (int d = 0; d <= 9; ++d) {
            out.push_back(digitImage(set, d));
        }
    }
    // There is no clip numbered 2 in the list; the plain "music/dialogue_right.mp3" is a separate
    // name in kFixedNames.
    for (int n : {1, 3}) {
        out.push_back(praiseVoice(n));
    }
    for (int form : {1, 2}) {
        out.push_back(guideText(form));
    }
    for (std::string_view set : {"handwrite_number", "handwrite2_number", "handwrite3_number", "UIbuy_"}) {
        for (int d = 0; d <= 9; ++d) {
            out.push_back(cat({"coreres/img/", set, str(d), ".png"}));
        }
    }
    return out;
}

// The set is needed because the sources overlap: a map row with the picture "flower" forms
// "image/map/flower.png", which is also a fixed name.
std::vector<std::string> allAssetNames() {
    std::set<std::string> names;
    for (auto& n : fixedAssetNames()) {
        names.insert(std::move(n));
    }
    for (int h = 1; h <= kHouseCount; ++h) {
        // The loop stays within 1 to kHouseCount, so houseGreeting does not give its empty string
        // here. The names are copied because the elements of an initializer list are const and
        // cannot be moved from.
        for (auto n : {houseGreeting(h), sceneImage(h), previewImage(h), enterButtonImage(h),
                       houseDialogImage(h), mapHouseImage(h)}) {
            names.insert(n);
        }
        for (int c = 1; c <= kCardsPerHouse; ++c) {
            const auto& row = wordRow(h, c);
            // These four need only the two numbers and are listed even when the word table has no
            // object for the card. The small picture and the word's sound need fields of the row,
            // so they wait for the check below.
            names.insert(cardImage(h, c));
            names.insert(cardAnimation(h, c));
            names.insert(testCardImage(h, c));
            names.insert(cardVoice(h, c));
            if (row.is_object()) {
                names.insert(smallCardImage(row.value("card_id", 0)));
                names.insert(wordSound(row.value("word", std::string())));
            }
        }
    }
    for (const auto& id : lettersInUse()) {
        for (auto n : {letterTile(id), letterOutline(id), letterAnimation(id), letterSound(id)}) {
            names.insert(n);
        }
    }
    const auto& map = contentTable("pimberly.config.mapConfig");
    if (map.is_array()) {
        for (const auto& row : map) {
            std::string pic = row.value("pic", std::string());
            int btn = row.value("btn", 0);
            // An animal is an animation only when its btn is 0, which is also the value of a row
            // without btn. So "niuchangge" with btn 0 gives "ani/niuchangge.ExportJson" and with
            // btn 5 gives "image/map/niuchangge.png"; a picture that is no animal, such as
            // "flower", stays a picture either way.
            names.insert(btn == 0 && isMapAnimal(pic) ? animation(pic) : mapPicture(pic));
        }
    }
    // The order is the set's plain character order, not numeric: "image/card/card10_1.png" comes
    // before "image/card/card1_1.png", because '0' sorts before '_'.
    return {names.begin(), names.end()};
}

}  // namespace AssetNames
