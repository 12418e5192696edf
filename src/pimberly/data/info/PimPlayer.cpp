/*
 * Keeps one player's progress in the "PimData" object of the user record, with a copy of the
 * simple settings in plain fields. loadValues() fills those fields from the record and
 * saveValues() writes them back before calling the save callback, while lists are edited in place
 * through accessors that return references. Reads go through checked(), which repairs a missing or
 * wrongly typed value in the record itself. In host mode claimFor() swaps whole records between
 * users, so it must be followed by loadValues() before anything is saved.
 */
#include "pimberly/data/info/PimPlayer.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/data/UserDataCoder.h"
#include "core/global/Globals.h"
#include "core/net/QYHttp.h"
#include "core/net/Secrets.h"
#include "engine/base/Log.h"
#include "pimberly/station/StationMsg.h"

namespace pim {

using engine::Json;

namespace {

constexpr int kHouses = 13;
constexpr int kCards = 15;

// Only JSON true and false pass; a stored 0 or 1 counts as the wrong kind and gives way to the
// default.
bool isFlag(const Json& v) {
    return v.is_boolean();
}
bool isList(const Json& v) {
    return v.is_array();
}
bool isRecord(const Json& v) {
    return v.is_object();
}
// A whole number that an int holds: anything larger would be cut off undefined.
bool isWhole(const Json& v) {
    if (!v.is_number())
        return false;
    const double d = v.get<double>();
    // NaN fails the floor comparison, and infinity fails the limits. 2.0 passes, so a whole number
    // stored as a float is still accepted.
    return std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}
bool isSleepTime(const Json& v) {
    return isWhole(v) && v.get<double>() >= 1 && v.get<double>() <= 3;
}
// No offset beyond the map's whole width shows any of it.
bool isOffset(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() <= 0 &&
           v.get<double>() >= PimPlayer::kLeastMapOffset;
}
// A coordinate the map's float positions can hold.
bool isCoordinate(const Json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) &&
           std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}
bool isPoint(const Json& v) {
    // The object test comes first because value() throws on other kinds. A missing coordinate
    // reads as null, which isCoordinate refuses.
    return v.is_object() && isCoordinate(v.value("x", Json())) && isCoordinate(v.value("y", Json()));
}

Json pointJson(engine::Vec2 p) {
    return Json{{"x", p.x}, {"y", p.y}};
}

}  // namespace

PimPlayer::PimPlayer(Json& userData, std::function<void()> saveUserData)
    : userData_(userData), saveUserData_(std::move(saveUserData)) {}

// Looks PimData up anew on each call instead of keeping a reference, since claimFor replaces its
// content. A null or missing record becomes an empty object silently; another kind is logged
// first.
Json& PimPlayer::record() {
    if (!userData_.is_object())
        userData_ = Json::object();
    Json& data = userData_["PimData"];
    if (!data.is_object()) {
        if (!data.is_null())
            engine::logError("PimData is not a record; starting from an empty one");
        data = Json::object();
    }
    return data;
}

// Reading has a side effect: a missing or null key gets the default written into the record. The
// result refers to the stored value, so a change made through it is a change to the record.
Json& PimPlayer::getValue(const std::string& key, const Json& def) {
    Json& data = record();
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) {
        data[key] = def;
        return data[key];
    }
    return *it;
}

void PimPlayer::setValue(const std::string& key, const Json& value) {
    Json& data = record();
    if (value.is_null())
        data.erase(key);
    else
        data[key] = value;
}

// The replacement is made in place, so the wrong value is gone from the record and the log line
// appears once, not at each read. The logged value has its secrets redacted and is cut to 60
// characters.
Json& PimPlayer::checked(const std::string& key, const Json& def, bool (*ok)(const Json&)) {
    Json& v = getValue(key, def);
    if (!ok(v)) {
        engine::logError("PimPlayer: \"" + key + "\" holds " +
                         engine::encodeJson(core::redactSecrets(v)).substr(0, 60) +
                         ", not the kind expected; using its default");
        v = def;
    }
    return v;
}

// Besides filling the fields, this completes the record in memory: each accessor called for its
// effect stores its default when its key is missing. Pos holds a value afterwards, even if the
// last save removed its key.
void PimPlayer::loadValues() {
    const Json& pos = checked(keys::Pos_key, pointJson(kDefaultPos), isPoint);
    Pos = engine::Vec2(pos["x"].get<float>(), pos["y"].get<float>());
    OnFirst = checked(keys::OnFirst_key, false, isFlag).get<bool>();
    FirstStuday = checked(keys::FirstStuday_key, false, isFlag).get<bool>();
    FirstTest = checked(keys::FirstTest_key, false, isFlag).get<bool>();
    // Read as a double and then cast, because the checks accept 2.0 as well as 2; their limits
    // keep the cast within an int.
    SleepTime = static_cast<int>(checked(keys::SleepTime_key, 1, isSleepTime).get<double>());
    IsPlayMusic = checked(keys::IsPlayMusic_key, true, isFlag).get<bool>();
    IsPlaySounds = checked(keys::IsPlaySounds_key, true, isFlag).get<bool>();
    (void)LoginTime();
    (void)SignOutTime();
    CardNum = static_cast<int>(checked(keys::CardNum_key, 1, isWhole).get<double>());
    (void)Levs();
    (void)TestOnOff();
    (void)TestOn();
    mapNodePosX = checked(keys::mapNodePosX_key, 0, isOffset).get<double>();
    (void)OldDay();
}

void PimPlayer::saveValues() {
    // An empty Pos becomes null, and setValue erases the key for null.
    setValue(keys::Pos_key, Pos ? pointJson(*Pos) : Json());
    setValue(keys::OnFirst_key, OnFirst);
    setValue(keys::FirstStuday_key, FirstStuday);
    setValue(keys::FirstTest_key, FirstTest);
    setValue(keys::SleepTime_key, SleepTime);
    setValue(keys::IsPlayMusic_key, IsPlayMusic);
    setValue(keys::IsPlaySounds_key, IsPlaySounds);
    // The lists and records already live in the record; make sure each is there.
    (void)LoginTime();
    (void)SignOutTime();
    setValue(keys::CardNum_key, CardNum);
    (void)Levs();
    (void)TestOnOff();
    (void)TestOn();
    setValue(keys::mapNodePosX_key, mapNodePosX);
    (void)OldDay();
    // The callback may be empty; the record is then updated in memory only.
    if (saveUserData_)
        saveUserData_();
}

std::string PimPlayer::ownerKeyOf(const Json& userid) {
    // The account the server keeps the record under: one user whatever kind the host gives the id as.
    return core::QYHttp::formText(userid);
}

std::optional<std::string> PimPlayer::owner() const {
    if (!userData_.is_object())
        return std::nullopt;
    auto it = userData_.find(kOwnerField);
    if (it == userData_.end() || it->is_null())
        return std::nullopt;
    // An owner that is not text counts as no owner, so isFor accepts any user and the next
    // claimFor overwrites the field.
    if (!it->is_string()) {
        engine::logError(std::string("PimPlayer: \"") + kOwnerField +
                         "\" is not a text; the record counts as "
                         "without an owner");
        return std::nullopt;
    }
    return it->get<std::string>();
}

bool PimPlayer::isFor(const Json& userid) const {
    const auto who = owner();
    return !who || *who == ownerKeyOf(userid);
}

// With owner "7" and a claim for "9", PimData moves to the others under "7", and the record kept
// under "9", or an empty one, takes its place. With no owner, or the same one, only the owner
// field is written. The plain fields still hold the former user's values until loadValues(); a
// saveValues() before that would write them into the new record.
void PimPlayer::claimFor(const Json& userid) {
    const std::string me = ownerKeyOf(userid);
    const auto who = owner();
    if (who && *who != me) {
        Json& others = userData_[kOthersField];
        if (!others.is_object()) {
            if (!others.is_null())
                engine::logError(std::string("PimPlayer: \"") + kOthersField +
                                 "\" is not a record; starting anew");
            others = Json::object();
        }
        // Put aside first: this user's own record, taken out below, may be the only other one.
        Json mine = others.contains(me) && others[me].is_object() ? std::move(others[me]) : Json::object();
        // The claimed record leaves the others, so a user's progress is not kept in two places.
        others.erase(me);
        // This leaves PimData moved-from, so the next statement has to give it new content.
        others[*who] = std::move(record());
        userData_["PimData"] = std::move(mine);
        engine::log("PimPlayer: the record on the device is user " + *who + "'s; user " + me + " plays on " +
                    (userData_["PimData"].empty() ? "a fresh record" : "their own record"));
    }
    userData_[kOwnerField] = me;
}

bool PimPlayer::fitsTheDevice(const Json& record) {
    // userData > PimDataOfOthers > owner id > the record
    return core::UserDataCoder::readsBack(record, 2);
}

void PimPlayer::saveDataToServer() {
    if (!core::G().IS_QUILLORY_PLAT)
        return;
    // Without a host user id, or with a record owned by someone else, nothing is sent, so one
    // user's progress does not land in another's account. What goes out is the record as it
    // stands: fields changed since the last saveValues() are not in it.
    auto userid = StationMsg::hostUserId();
    if (!userid || !isFor(*userid))
        return;
    StationMsg::pushToServer(StationMsg::saveGameDataFields(*userid, record()));
}

void PimPlayer::takeHostSwitches() {
    const Json sys = userData_.is_object() ? userData_.value("sysData", Json::object()) : Json::object();
    // Only a stored true switches sound on; a missing switch, a 1 or a missing sysData turns it
    // off. The fields alone change here, and the record follows at the next saveValues().
    auto on = [&](const char* k) { return sys.is_object() && sys.value(k, Json()) == Json(true); };
    IsPlayMusic = on("yinyue");
    IsPlaySounds = on("yinxiao");
}

Json& PimPlayer::LoginTime() {
    return checked(keys::LoginTime, Json::array(), isList);
}
Json& PimPlayer::SignOutTime() {
    return checked(keys::SignOutTime, Json::array(), isList);
}
// The kind is checked again at each call, so a list that was overwritten with something else is
// reset to its default at the next access. Only the outer list is checked; its entries may still
// be null or of another kind.
Json& PimPlayer::Levs() {
    return checked(keys::Levs_key, defaultLevs(), isList);
}
Json& PimPlayer::TestOnOff() {
    return checked(keys::TestOnOff_key, defaultTestFlags(), isList);
}
Json& PimPlayer::TestOn() {
    return checked(keys::TestOn_key, defaultTestFlags(), isList);
}
Json& PimPlayer::OldDay() {
    return checked(keys::OldDay_key, Json::object(), isRecord);
}

// Indexes start at 1. An index past the end is false, so with the default seven flags house 8
// reads as closed.
bool PimPlayer::flagAt(const Json& list, int index) {
    return index >= 1 && static_cast<size_t>(index) <= list.size() && list[index - 1] == Json(true);
}

// Each level is tested before it is entered, since house and card entries may be null padding left
// by cardRecord().
bool PimPlayer::isCardLearnt(int houseIndex, int cardIndex) {
    const Json& levs = Levs();
    if (houseIndex < 1 || static_cast<size_t>(houseIndex) > levs.size())
        return false;
    const Json& house = levs[houseIndex - 1];
    if (!house.is_array() || cardIndex < 1 || static_cast<size_t>(cardIndex) > house.size())
        return false;
    const Json& card = house[cardIndex - 1];
    return card.is_object() && card.value("onGet", Json()) == Json(true);
}

bool PimPlayer::isTestOpen(int houseIndex) {
    return flagAt(TestOnOff(), houseIndex);
}
bool PimPlayer::isTestNoticeShown(int houseIndex) {
    return flagAt(TestOn(), houseIndex);
}

// The range check also bounds the padding below. On an empty list, card 2 of house 3 adds three
// nulls and turns the third into an array, then adds two nulls there and turns the second into an
// object. The pointer leads into the record; nothing is saved until saveValues().
Json* PimPlayer::cardRecord(int houseIndex, int cardIndex) {
    if (houseIndex < 1 || houseIndex > kHouses || cardIndex < 1 || cardIndex > kCards) {
        engine::logError("PimPlayer: no card " + std::to_string(houseIndex) + "/" +
                         std::to_string(cardIndex));
        return nullptr;
    }
    Json& levs = Levs();
    while (levs.size() < static_cast<size_t>(houseIndex))
        levs.push_back(nullptr);
    Json& house = levs[houseIndex - 1];
    if (!house.is_array())
        house = Json::array();
    while (house.size() < static_cast<size_t>(cardIndex))
        house.push_back(nullptr);
    Json& card = house[cardIndex - 1];
    if (!card.is_object())
        card = Json::object();
    return &card;
}

std::string PimPlayer::cardIdOf(int houseIndex, int cardIndex) {
    char buf[32];
    // The card number is padded to three digits: house 3, card 7 is "3007" and house 11, card 5 is
    // "11005". cardIdFor() gives 1105 for the latter, so the two ids are not interchangeable from
    // house 11 on.
    std::snprintf(buf, sizeof buf, "%d%03d", houseIndex, cardIndex);
    return buf;
}

Json PimPlayer::defaultLevs() {
    Json levs = Json::array();
    for (int h = 1; h <= kHouses; ++h) {
        Json house = Json::array();
        for (int c = 1; c <= kCards; ++c)
            house.push_back({{"cardid", cardIdOf(h, c)}, {"num", 0}, {"onGet", false}});
        levs.push_back(std::move(house));
    }
    return levs;
}

// One flag for each of the kDefaultTestHouses houses; flagAt() reads later houses as false.
Json PimPlayer::defaultTestFlags() {
    return Json::array({false, false, false, false, false, false, false});
}

}  // namespace pim
