#pragma once
// Moves the target in a straight line at constant speed: by a distance, or to a point.
//
//   node->runAction(MoveBy::create(0.1f, {0, -50}));
//   node->runAction(MoveTo::create(0.5f, {512, 384}));
#include <memory>

#include "engine/action/Action.h"
#include "engine/render/Types.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void update(float t) override;

private:
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public ActionInterval {
public:
    static std::unique_ptr<MoveTo> create(float duration, Vec2 end);
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace engine
