#include "core/net/QYDownUp.h"

namespace core {

void QYDownUp::cleanMsg() {
    downList_.clear();
    upList_.clear();
    downing_ = false;
    uping_ = false;
    downTimes_ = 0;
    upTimes_ = 0;
}

void QYDownUp::uploadFile(const engine::Json&) {}

void QYDownUp::downFile(const engine::Json&) {
    if (!downing_)
        sendNext();
}

void QYDownUp::sendNext() {
    // Nothing ever fills the list, so there is never a head to send.
    if (downing_ || downList_.empty())
        return;
}

}  // namespace core
