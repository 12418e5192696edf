#pragma once
// The core's client for the game server (`https`). For now it keeps the queue and its duplicate
// rule (a function id already waiting is dropped unless duplicates are allowed); sending over
// the network comes with the transport.
//
//   https.pushData({{"function_id", 30088}}, coreprotocol::clientBugUrl);
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace core {

class QYHttp {
public:
    struct Entry {
        engine::Json data;
        std::string url;
        bool isrepeat = false;
    };

    // An empty queue.
    void init() { cleanMsg(); }

    virtual ~QYHttp() = default;
    virtual void pushData(const engine::Json& data, const std::string& url, bool isrepeat = false,
                          bool canDitto = false);
    void cleanMsg();

    [[nodiscard]] const std::vector<Entry>& msglist() const { return msglist_; }
    [[nodiscard]] bool sending() const { return sending_; }

private:
    std::vector<Entry> msglist_;
    bool sending_ = false;
    int reConTimes_ = 0;
};

}  // namespace core
