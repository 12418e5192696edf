#pragma once
// Runs an action again and again until it is stopped; time left over at the end of a round goes
// to the next. A round of no duration runs once a frame.
//
//   rays->runAction(RepeatForever::create(RotateBy::create(5, 360)));
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class RepeatForever : public Action {
public:
    // An empty action gives nullptr, with a log line.
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> action);
    explicit RepeatForever(std::unique_ptr<FiniteTimeAction> action) : inner_(std::move(action)) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    void stop() override;
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    [[nodiscard]] long getRoundsDone() const { return rounds_; }

private:
    // Ends the round in progress; false when a callback stopped us or took the node away.
    bool finishRound();

    std::unique_ptr<FiniteTimeAction> inner_;
    double time_ = 0;  // within the current round
    long rounds_ = 0;
};

}  // namespace engine
