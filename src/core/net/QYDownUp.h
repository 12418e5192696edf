#pragma once
// The download/upload sister of the HTTP client, left unfinished: the start-up does not create
// it and nothing calls it. It keeps its lists, flags and try counts; uploading does nothing, and
// since no operation fills the download list, downloading finds nothing to send.
//
//   core::QYDownUp downUp;
//   downUp.init();
//   downUp.downFile({});  // nothing queued, nothing sent
#include <vector>

#include "engine/data/Json.h"

namespace core {

class QYDownUp {
public:
    void init() { cleanMsg(); }
    void cleanMsg();
    void uploadFile(const engine::Json& config);
    // Starts the send step when idle; the config is not read.
    void downFile(const engine::Json& config);

    [[nodiscard]] const std::vector<engine::Json>& downList() const { return downList_; }
    [[nodiscard]] const std::vector<engine::Json>& upList() const { return upList_; }
    [[nodiscard]] bool downing() const { return downing_; }
    [[nodiscard]] bool uping() const { return uping_; }

private:
    void sendNext();

    std::vector<engine::Json> downList_;
    std::vector<engine::Json> upList_;
    bool downing_ = false;
    bool uping_ = false;
    int downTimes_ = 0;
    int upTimes_ = 0;
};

}  // namespace core
