#pragma once
// Instant steps on the target itself: show it, hide it, take it out of the tree.
//
//   card->runAction(Sequence::create(Spawn::create(ScaleTo::create(1, 0.1f), MoveTo::create(1, book)),
//   Hide::create()));
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class Show : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }

protected:
    void execute() override;
};

// Removes the target from its parent (with clean-up by default); later steps of its sequence never run.
class RemoveSelf : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create(bool cleanup = true) {
        return std::make_unique<RemoveSelf>(cleanup);
    }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

protected:
    void execute() override;

private:
    bool cleanup_;
};

}  // namespace engine
