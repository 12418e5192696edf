#pragma once
// Scales the target to given factors, or multiplies its factors.
//
//   node->runAction(ScaleTo::create(0.2f, 1.f));
//   node->runAction(ScaleBy::create(0.01f, 3.f));  // three times the scale it has when it starts
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static std::unique_ptr<ScaleTo> create(float duration, float scale) {
        return create(duration, scale, scale);
    }
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    void update(float t) override;

private:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

class ScaleBy : public ActionInterval {
public:
    static std::unique_ptr<ScaleBy> create(float duration, float factor) {
        return create(duration, factor, factor);
    }
    static std::unique_ptr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY)
        : ActionInterval(duration), factorX_(factorX), factorY_(factorY) {}
    void update(float t) override;

private:
    float factorX_, factorY_;
    float startX_ = 1, startY_ = 1;
};

}  // namespace engine
