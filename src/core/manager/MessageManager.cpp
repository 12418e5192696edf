/*
 * Keeps one ordered list of records per name and calls their handlers directly from sendMessage().
 * Both addMessage() forms build a record and pass it to add(), which refuses, prunes and checks
 * for duplicates. A send walks a copy of the list, so handlers may add and remove listeners while
 * it runs; the records are shared, which keeps each one alive in that copy, and a flag on the
 * record tells the copy that it was taken out.
 */
#include "core/manager/MessageManager.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace core {

// Nothing watches the target here, so it must be removed before it is destroyed.
void MessageManager::addMessage(const void* target, const MsgName& msg, const std::string& funcId,
                                Handler handler) {
    auto record = std::make_shared<Record>();
    record->target = target;
    record->funcId = funcId;
    record->handler = std::move(handler);
    add(std::move(record), msg);
}

void MessageManager::addMessage(const void* target, const MsgName& msg, const std::string& funcId,
                                Handler handler, std::weak_ptr<void> life) {
    auto record = std::make_shared<Record>();
    record->target = target;
    record->funcId = funcId;
    record->handler = std::move(handler);
    record->life = std::move(life);
    // Needed beside the weak pointer, because an empty weak_ptr also reads as expired; without the
    // flag, records added without a life would count as gone.
    record->watchesLife = true;
    add(std::move(record), msg);
}

void MessageManager::add(std::shared_ptr<Record> record, const MsgName& msg) {
    if (record->target == nullptr || !record->handler) {
        engine::logError("addMessage:" + msg.text() + " without a target or a function");
        return;
    }
    auto& list = Msglisteners[msg];
    // A record whose target is gone does not count: a new object may live at its address.
    std::erase_if(list, [](const auto& r) {
        if (!r->gone())
            return false;
        // Marked as well as erased, since a send under way may still hold this record in its copy.
        r->removed = true;
        return true;
    });
    // The first registration wins: the same target and id with a different handler leaves the old
    // handler in place and discards the new one.
    for (const auto& r : list)
        if (r->target == record->target && r->funcId == record->funcId)
            return;
    list.push_back(std::move(record));
}

// Handlers run before this returns, and one that sends in turn has its inner message fully
// delivered before the outer delivery goes on.
void MessageManager::sendMessage(const engine::Json& data) {
    std::optional<MsgName> name;
    if (data.is_object() && data.contains("msg"))
        name = MsgName::fromJson(data["msg"]);
    if (!name) {
        engine::logError("sendMessage: a message without a name");
        return;
    }
    engine::log("sendMessage:" + name->text());
    auto it = Msglisteners.find(*name);
    if (it == Msglisteners.end())
        return;

    // The listeners of this moment; later additions hear the next message of the name.
    const RecordList snapshot = it->second;
    for (const auto& record : snapshot) {
        // Checked right before each call, because an earlier handler may have changed things. With
        // A, B and C listed, if A removes B by target, only A and C are called.
        if (record->removed)
            continue;
        if (record->gone()) {
            // Its target is gone (its address may already be another's): drop only this record.
            dropRecord(record.get());
            continue;
        }
        record->handler(data);
    }
}

// A record whose target is gone counts as absent, even while it is still in the list.
bool MessageManager::hasMessage(const void* target, const MsgName& msg, const std::string& funcId) const {
    auto it = Msglisteners.find(msg);
    if (it == Msglisteners.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const auto& r) {
        return !r->gone() && r->target == target && r->funcId == funcId;
    });
}

// Unlike removal by target this marks no record, so a send already under way still calls the
// listeners in its copy.
void MessageManager::removeMessageByName(const MsgName& msg) {
    Msglisteners.erase(msg);
}

// Erasing stops later sends and the mark stops the current one; both are needed for a target to
// hear nothing more.
void MessageManager::takeOutTarget(RecordList& list, const void* target) {
    std::erase_if(list, [target](const auto& r) {
        if (r->target != target)
            return false;
        r->removed = true;
        return true;
    });
}

// Emptied lists stay in the map. Only their contents change, so the loop over the names remains
// valid.
void MessageManager::removeMessageByTarget(const void* target) {
    for (auto& [name, list] : Msglisteners)
        takeOutTarget(list, target);
}

void MessageManager::removeMessageFromTargetByName(const void* target, const MsgName& msg) {
    auto it = Msglisteners.find(msg);
    if (it != Msglisteners.end())
        takeOutTarget(it->second, target);
}

// Matches the record itself and not its target, so a newer listener at the same address is kept.
void MessageManager::dropRecord(const Record* record) {
    for (auto& [name, list] : Msglisteners)
        std::erase_if(list, [record](const auto& r) { return r.get() == record; });
}

// Marks nothing either; a running send finishes its copy.
void MessageManager::removeAllMessage() {
    Msglisteners.clear();
}

// Gone records linger until the next add or send under the name, so they are left out of the
// count.
std::size_t MessageManager::listenerCount(const MsgName& msg) const {
    auto it = Msglisteners.find(msg);
    if (it == Msglisteners.end())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !r->gone(); }));
}

// The name wins over a payload field of the same key: name 30088 with {"msg": 1, "data": 2} gives
// msg 30088 and data 2. A payload that is not an object is ignored.
engine::Json MessageManager::msg(const MsgName& name, const engine::Json& payload) {
    engine::Json m = engine::Json::object();
    m["msg"] = name.toJson();
    if (payload.is_object())
        for (const auto& [key, value] : payload.items())
            if (key != "msg")
                m[key] = value;
    return m;
}

}  // namespace core
