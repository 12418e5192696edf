#pragma once
// The global message bus `message`: listeners registered under a name hear every message sent
// under it, at once, on the sender's stack, in registration order. A listener is a target object
// plus a handler id, so registering the same pair twice changes nothing and removal by target
// finds every record of the target. No queue, no priorities, no threads.
//
//   bus.addMessage(this, CoreMesgType::httpData, "_onHttpData",
//                  [this](const engine::Json& m) { _onHttpData(m); });
//   bus.sendMessage(MessageManager::msg(CoreMesgType::httpData, {{"data", reply}}));
//   bus.removeMessageByTarget(this);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/manager/MsgName.h"
#include "engine/data/Json.h"

namespace core {

class MessageManager {
public:
    using Handler = std::function<void(const engine::Json& data)>;

    MessageManager() = default;

    // Appends the listener unless `target` is already listed with `funcId` for `msg`. A null
    // target or an empty handler is refused with an error line.
    void addMessage(const void* target, const MsgName& msg, const std::string& funcId, Handler handler);
    // The same, for a target that may be destroyed while listed: once `life` has expired the
    // record is dropped and never called.
    void addMessage(const void* target, const MsgName& msg, const std::string& funcId, Handler handler,
                    std::weak_ptr<void> life);

    // Delivers `data` (a record whose field `msg` is the name) to the listeners the name had
    // when the send began. Returns when the last one has returned.
    void sendMessage(const engine::Json& data);

    [[nodiscard]] bool hasMessage(const void* target, const MsgName& msg, const std::string& funcId) const;
    void removeMessageByName(const MsgName& msg);
    void removeMessageByTarget(const void* target);
    void removeMessageFromTargetByName(const void* target, const MsgName& msg);
    void removeAllMessage();

    // Listeners now listed for `msg` (0 when the name has no list).
    [[nodiscard]] std::size_t listenerCount(const MsgName& msg) const;

    // A message record: {"msg": name} followed by the payload's fields.
    [[nodiscard]] static engine::Json msg(const MsgName& name,
                                          const engine::Json& payload = engine::Json::object());

private:
    struct Record {
        const void* target = nullptr;
        std::string funcId;
        Handler handler;
        std::weak_ptr<void> life;
        bool watchesLife = false;
        bool removed = false;  // taken out by target; a delivery under way passes it over
        [[nodiscard]] bool gone() const { return watchesLife && life.expired(); }
    };
    using RecordList = std::vector<std::shared_ptr<Record>>;

    void add(std::shared_ptr<Record> record, const MsgName& msg);
    static void takeOutTarget(RecordList& list, const void* target);
    void dropRecord(const Record* record);

    std::map<MsgName, RecordList> Msglisteners;
};

}  // namespace core
