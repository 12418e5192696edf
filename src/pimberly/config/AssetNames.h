#pragma once
// How the names of pictures, animations and sounds are formed from the content tables. Every name
// is relative to the resource root "res/". The game, the asset generator and the asset check all
// form names here, so they cannot drift apart.
//
//   AssetNames::cardImage(3, 7)        // "image/card/card3_7.png"
//   AssetNames::letterTile("D20")      // "image/word/word_D20.png"
#include <string>
#include <string_view>
#include <vector>

namespace AssetNames {

inline constexpr std::string_view kMovement = "Animation1";

// Per card (house 1..13, card 1..15).
[[nodiscard]] std::string cardKey(int house, int card);        // "3_7"
[[nodiscard]] std::string cardImage(int house, int card);      // still picture
[[nodiscard]] std::string cardAnimation(int house, int card);  // "moviecard/card3_7.ExportJson"
[[nodiscard]] std::string cardArmature(int house, int card);   // "card3_7"
[[nodiscard]] std::string testCardImage(int house, int card);  // "image/cardx/cardx3_7.png"
[[nodiscard]] std::string testCardImage(std::string_view cardKey);
[[nodiscard]] std::string testCardBack();                    // "image/cardx/cardx_f.png"
[[nodiscard]] std::string smallCardImage(int cardId);        // "image/cardxiao/3007.png"
[[nodiscard]] std::string cardVoice(int house, int card);    // "music/cnvoice/voice_3_7.mp3"
[[nodiscard]] std::string wordSound(std::string_view word);  // "music/apple.wav"

// Per letter id ("1".."26", "D2", ...).
[[nodiscard]] std::string letterTile(std::string_view letterId);
[[nodiscard]] std::string letterOutline(std::string_view letterId);
[[nodiscard]] std::string letterAnimation(std::string_view letterId);  // "ani/Bones1.ExportJson"
[[nodiscard]] std::string letterArmature(std::string_view letterId);   // "Bones1"
[[nodiscard]] std::string letterSound(std::string_view letterId);      // "music/1.mp3"

// Per house.
[[nodiscard]] std::string houseGreeting(int house);     // "music/dialogue_insect.mp3"
[[nodiscard]] std::string sceneImage(int house);        // "image/scenes/1.png"
[[nodiscard]] std::string previewImage(int house);      // "image/yulan/1.png"
[[nodiscard]] std::string enterButtonImage(int house);  // "image/bigdialog/1.png"
[[nodiscard]] std::string houseDialogImage(int house);  // "image/bigdialog/house_1.png"
[[nodiscard]] std::string mapHouseImage(int house);     // "image/map/house_1.png"

// Map table pictures and the four table-placed animals.
[[nodiscard]] std::string mapPicture(std::string_view pic);  // "image/map/flower.png"
[[nodiscard]] bool isMapAnimal(std::string_view pic);        // niuchangge, yangtiaotiao, yanshudd, mazhatiao
[[nodiscard]] std::string animation(std::string_view name);  // "ani/walk1.ExportJson"
[[nodiscard]] std::string particle(std::string_view name);   // "ani/pp2.plist"

// Praise (1 or 3), guide bubble text picture (1 or 2), result digits ('p', 'r', 'w', 't'; 0..9).
[[nodiscard]] std::string praiseVoice(int n);
[[nodiscard]] std::string guideText(int form);
[[nodiscard]] std::string digitImage(char set, int digit);

// Every letter id used by the word lists, sorted ("1".."26" first, then the capitals).
[[nodiscard]] std::vector<std::string> lettersInUse();
// Names that do not depend on the tables (buttons, frames, music, clips, core folder).
[[nodiscard]] std::vector<std::string> fixedAssetNames();
// Every name the game can form: from the tables and the fixed names, without repeats, sorted.
[[nodiscard]] std::vector<std::string> allAssetNames();

}  // namespace AssetNames
