#pragma once
// Runs its actions side by side; it ends with the longest of them.
//
//   card->runAction(Spawn::create(ScaleTo::create(1, 0.1f), MoveTo::create(1, {w - 220, h - 70})));
#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <class... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<FiniteTimeAction>> list;
        list.reserve(sizeof...(A));
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    // Empty entries are left out with a log line.
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return finishedCount_ >= actions_.size(); }
    void update(float t) override { seek(static_cast<double>(t) * duration_); }
    void seek(double time) override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
    size_t finishedCount_ = 0;
};

}  // namespace engine
