#pragma once
// The child's progress and settings: one field per stored key of the record "PimData" inside the
// core's user record. Screens change a field, then call saveValues(), which writes every field
// back and saves the whole user record. Lists and records (Levs, TestOnOff, ...) are not copied:
// their accessors reach into the record itself, so a card learnt is in the record at once.
//
//   PimPlayer player(userData, [] { saveUserData(); });
//   player.loadValues();
//   player.OnFirst = true; player.saveValues();
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/render/Types.h"

namespace pim {

class PimPlayer {
public:
    // Key name -> stored text. Each equals its name except IsPlayMusic_key.
    struct keys {
        static constexpr const char* OnFirst_key = "OnFirst_key";
        static constexpr const char* FirstStuday_key = "FirstStuday_key";
        static constexpr const char* FirstTest_key = "FirstTest_key";
        static constexpr const char* SleepTime_key = "SleepTime_key";
        static constexpr const char* LoginTime = "LoginTime";
        static constexpr const char* SignOutTime = "SignOutTime";
        static constexpr const char* Pos_key = "Pos_key";
        static constexpr const char* IsPlayMusic_key = "isplaymusic_key";
        static constexpr const char* IsPlaySounds_key = "IsPlaySounds_key";
        static constexpr const char* CardNum_key = "CardNum_key";
        static constexpr const char* Levs_key = "Levs_key";
        static constexpr const char* TestOnOff_key = "TestOnOff_key";
        static constexpr const char* TestOn_key = "TestOn_key";
        static constexpr const char* mapNodePosX_key = "mapNodePosX_key";
        static constexpr const char* OldDay_key = "OldDay_key";
    };
    static constexpr engine::Vec2 kDefaultPos{430, 174};
    static constexpr int kDefaultTestHouses = 7;
    // The map is 5530 wide: a stored scroll offset below this shows none of it.
    static constexpr double kLeastMapOffset = -5530;

    // `userData` is the core's user record (it must outlive the player); `saveUserData` writes it.
    PimPlayer(engine::Json& userData, std::function<void()> saveUserData);

    // The value under `key` in PimData; a missing key first gets `def` stored under it. A stored
    // false or 0 counts as a value.
    engine::Json& getValue(const std::string& key, const engine::Json& def);
    // Stores the value under the key; a null value removes the key.
    void setValue(const std::string& key, const engine::Json& value);
    // Every field from its key, in the fixed order; wrong types read as missing. Saves nothing.
    void loadValues();
    // Every field back into PimData, then the whole user record to the device.
    void saveValues();
    // In host mode with the host's login record: the whole record to the server (30000).
    void saveDataToServer();
    // The host's music and sound switches ("yinyue", "yinxiao" of sysData) become the game's.
    void takeHostSwitches();

    // --- whose record it is (host mode) ---
    // Beside PimData in the user record: the host user id the record belongs to (as text; none for
    // a record made outside host mode), and the records of other host users of this device, kept
    // under their ids.
    static constexpr const char* kOwnerField = "PimDataOwner";
    static constexpr const char* kOthersField = "PimDataOfOthers";
    // The id as the record keeps it: as the server reads it in a request (10001, 10001.0 and
    // "10001" are one user).
    [[nodiscard]] static std::string ownerKeyOf(const engine::Json& userid);
    // The owner's id, or nothing for a record without one.
    [[nodiscard]] std::optional<std::string> owner() const;
    // True when the record is that user's, or has no owner yet.
    [[nodiscard]] bool isFor(const engine::Json& userid) const;
    // Makes PimData the record of `userid`: one without an owner becomes theirs; one of another
    // user is put aside under that user's id, and this user's own record put aside earlier comes
    // back, or a fresh one starts. Call loadValues() afterwards. Saves nothing.
    void claimFor(const engine::Json& userid);
    // Whether a record (a server's copy) may become PimData: it must read back at the next start
    // from wherever the game keeps it in the user record, put aside under its owner included.
    [[nodiscard]] static bool fitsTheDevice(const engine::Json& record);

    // The record PimData itself (created empty when missing or not a record).
    [[nodiscard]] engine::Json& record();

    // --- lists and records, living in PimData ---
    [[nodiscard]] engine::Json& LoginTime();
    [[nodiscard]] engine::Json& SignOutTime();
    [[nodiscard]] engine::Json& Levs();
    [[nodiscard]] engine::Json& TestOnOff();
    [[nodiscard]] engine::Json& TestOn();
    [[nodiscard]] engine::Json& OldDay();

    // Reading rules: a missing or null house list, card record, onGet or flag entry is false.
    [[nodiscard]] bool isCardLearnt(int houseIndex, int cardIndex);
    [[nodiscard]] bool isTestOpen(int houseIndex);
    [[nodiscard]] bool isTestNoticeShown(int houseIndex);
    // The card's record, made (with the house list) when missing; houses 1..13, cards 1..15.
    engine::Json* cardRecord(int houseIndex, int cardIndex);

    // Default values; each call builds new ones.
    [[nodiscard]] static engine::Json defaultLevs();
    [[nodiscard]] static engine::Json defaultTestFlags();
    [[nodiscard]] static std::string cardIdOf(int houseIndex, int cardIndex);

    // --- plain fields ---
    std::optional<engine::Vec2> Pos;  // nothing: the key leaves the record at the next save
    bool OnFirst = false;
    bool FirstStuday = false;
    bool FirstTest = false;
    int SleepTime = 1;
    bool IsPlayMusic = true;
    bool IsPlaySounds = true;
    int CardNum = 1;
    double mapNodePosX = 0;

private:
    // getValue, but a value of the wrong kind is replaced by the default (with a log line).
    engine::Json& checked(const std::string& key, const engine::Json& def, bool (*ok)(const engine::Json&));
    [[nodiscard]] static bool flagAt(const engine::Json& list, int index);

    engine::Json& userData_;
    std::function<void()> saveUserData_;
};

}  // namespace pim
