#pragma once
// Runs its actions one after another. Time left over when one ends goes to the next, so a chain
// lands on time whatever the frame length; instant actions that fall in one step run in order.
// When a step removes the target or stops its actions, the later steps never run.
//
//   node->runAction(Sequence::create(ScaleTo::create(0.2f, 1), DelayTime::create(2.5f),
//   CallFunc::create(close)));
#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <class... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<FiniteTimeAction>> list;
        list.reserve(sizeof...(A));
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    // Empty entries are left out with a log line.
    static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
    explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return current_ >= actions_.size(); }
    void update(float t) override { seek(static_cast<double>(t) * duration_); }
    void seek(double time) override;
    [[nodiscard]] size_t size() const { return actions_.size(); }

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;  // start time of each action within the sequence
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
