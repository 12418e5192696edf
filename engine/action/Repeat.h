#pragma once
// Runs an action a number of times in a row; each round starts from where the last one left the
// target, so a RotateBy repeated turns further each time.
//
//   tile->runAction(Repeat::create(Sequence::create(RotateBy::create(0.05f, -5), RotateBy::create(0.03f, 5)),
//   5));
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // A count below 0 logs a line and counts as 0; an empty action gives nullptr.
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> action, int times);
    Repeat(std::unique_ptr<FiniteTimeAction> action, int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return done_ >= times_; }
    void update(float t) override { seek(static_cast<double>(t) * duration_); }
    void seek(double time) override;
    [[nodiscard]] int getTimesDone() const { return done_; }
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    std::unique_ptr<FiniteTimeAction> inner_;
    int times_;
    int done_ = 0;
    bool innerStarted_ = false;
};

}  // namespace engine
