#pragma once
// Waits; a step of a sequence.
//
//   node->runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { close(); })));
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static std::unique_ptr<DelayTime> create(float duration) { return std::make_unique<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float t) override {}
};

}  // namespace engine
