/*
 * Wraps an interval action and bends the progress it receives before passing it on. EaseAction
 * owns the inner action, takes over its duration and forwards start and stop to it, while the
 * derived classes only supply a curve. Their factories go through makeEase, so a missing action
 * gives a null pointer instead of an ease around nothing.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {
namespace {

// With rate 2, progress 0.5 becomes 0.25. EaseOut reuses this with the reciprocal rate, which
// gives about 0.71 at the same point.
float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

// Doubling the progress lets each half run over its own range. With rate 2, 0.25 becomes 0.125 and
// 0.75 becomes 0.875; the halves meet at 0.5.
float easeInOut(float t, float rate) {
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

template <class E, class... Args>
std::unique_ptr<E> makeEase(std::unique_ptr<ActionInterval> action, Args... args) {
    if (!action) {
        logError("Ease: no action to ease");
        return nullptr;
    }
    return std::make_unique<E>(std::move(action), args...);
}

}  // namespace

std::unique_ptr<EaseAction> EaseAction::create(std::unique_ptr<ActionInterval> action, Curve curve) {
    return makeEase<EaseAction>(std::move(action), std::move(curve));
}

// The base is initialised before inner_, so the duration is read while the parameter still holds
// the action.
EaseAction::EaseAction(std::unique_ptr<ActionInterval> action, Curve curve)
    : ActionInterval(action ? action->getDuration() : 0),
      inner_(std::move(action)),
      curve_(std::move(curve)) {}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_)
        inner_->startWithTarget(target);
}

void EaseAction::stop() {
    if (inner_)
        inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(float t) {
    if (!inner_)
        return;
    // The ends stay exact whatever the curve, so an eased move still lands where it should.
    const float shaped = t <= 0 ? 0.f : t >= 1 ? 1.f : (curve_ ? curve_(t) : t);
    inner_->update(shaped);
}

std::unique_ptr<EaseIn> EaseIn::create(std::unique_ptr<ActionInterval> action, float rate) {
    return makeEase<EaseIn>(std::move(action), rate);
}
EaseIn::EaseIn(std::unique_ptr<ActionInterval> action, float rate)
    : EaseAction(std::move(action), [rate](float t) { return easeIn(t, rate); }) {}

std::unique_ptr<EaseOut> EaseOut::create(std::unique_ptr<ActionInterval> action, float rate) {
    return makeEase<EaseOut>(std::move(action), rate);
}
// A rate of 0 or below falls back to 1, a linear curve, which avoids a division by zero.
EaseOut::EaseOut(std::unique_ptr<ActionInterval> action, float rate)
    : EaseAction(std::move(action), [rate](float t) { return easeIn(t, rate > 0 ? 1.f / rate : 1.f); }) {}

std::unique_ptr<EaseInOut> EaseInOut::create(std::unique_ptr<ActionInterval> action, float rate) {
    return makeEase<EaseInOut>(std::move(action), rate);
}
EaseInOut::EaseInOut(std::unique_ptr<ActionInterval> action, float rate)
    : EaseAction(std::move(action), [rate](float t) { return easeInOut(t, rate); }) {}

std::unique_ptr<EaseSineInOut> EaseSineInOut::create(std::unique_ptr<ActionInterval> action) {
    return makeEase<EaseSineInOut>(std::move(action));
}
EaseSineInOut::EaseSineInOut(std::unique_ptr<ActionInterval> action)
    : EaseAction(std::move(action),
                 [](float t) { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1); }) {}

std::unique_ptr<EaseBackOut> EaseBackOut::create(std::unique_ptr<ActionInterval> action) {
    return makeEase<EaseBackOut>(std::move(action));
}
EaseBackOut::EaseBackOut(std::unique_ptr<ActionInterval> action)
    : EaseAction(std::move(action), [](float t) {
          constexpr float overshoot = 1.70158f;
          t -= 1;
          // Halfway, the shifted t is -0.5 and the result about 1.088, so the inner action must
          // accept progress above 1.
          return t * t * ((overshoot + 1) * t + overshoot) + 1;
      }) {}

}  // namespace engine
