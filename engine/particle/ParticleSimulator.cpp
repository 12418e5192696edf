/*
 * Emits, ages and moves the particles of one emitter. Each update() emits first, then advances the
 * emitter's clock, then ages and moves the live particles. emitOne() makes all the random choices
 * for a particle and turns its start and end values into rates per second, so step() needs only
 * the time step. The order of the random11() calls is part of the result: adding, dropping or
 * moving one changes what a given seed produces.
 */
#include "engine/particle/ParticleSimulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Fixed steps of 1/60 s add up to whole durations only roughly; this close counts as reached.
constexpr float kTimeTolerance = 1e-5f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// data_ is declared before duration_ and emissionRate_, so both read the moved-in member, not the
// emptied parameter. The particle count must not be negative, or the cast for reserve() would turn
// it into a huge size.
ParticleSimulator::ParticleSimulator(ParticleData data, std::uint32_t seed)
    : data_(std::move(data)), random_(seed), duration_(data_.duration), emissionRate_(data_.emissionRate()) {
    particles_.reserve(static_cast<size_t>(data_.maxParticles));
}

// Infinity, NaN and negative rates become 0, which update() treats as no emission, so it never
// divides by zero.
void ParticleSimulator::setEmissionRate(float perSecond) {
    emissionRate_ = std::isfinite(perSecond) ? std::max(0.0f, perSecond) : 0.0f;
}

// The random source and emitted_ carry on, so a second run differs from the first and the count
// covers both. Duration and rate overrides stay too.
void ParticleSimulator::reset() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSimulator::stop() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// The generator's 0 maps to -1 and its largest value, 4294967295, to 1. The sum is done in double
// because a float cannot hold every 32-bit integer.
float ParticleSimulator::random11() {
    // Spelled out rather than a std distribution, whose results differ between libraries.
    return static_cast<float>(static_cast<double>(random_()) / 4294967295.0 * 2.0 - 1.0);
}

void ParticleSimulator::update(float dt) {
    // Written as a negation so that NaN is turned away as well.
    if (!(dt > 0))
        return;
    const auto max = static_cast<size_t>(data_.maxParticles);
    if (active_ && emissionRate_ > 0) {
        const float interval = 1.0f / emissionRate_;
        if (particles_.size() < max)
            emitCounter_ += dt;
        // Time left over carries to the next update. At 100 a second the interval is 0.01: a step
        // of 0.0167 emits one and leaves 0.0067, the next reaches 0.0233, emits two and leaves
        // 0.0033.
        while (particles_.size() < max && emitCounter_ > interval) {
            emitOne();
            emitCounter_ -= interval;
        }
        // What the full emitter could not take is not owed later.
        if (particles_.size() >= max)
            emitCounter_ = std::min(emitCounter_, interval);
    }
    // Comes after emission, so even a duration of 0 gets one update of emitting.
    if (active_) {
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ + kTimeTolerance >= duration_)
            stop();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, and i stays put so that the moved one is still
            // handled in this update. This changes the order of the particles.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        step(p, dt);
        ++i;
    }
}

void ParticleSimulator::emitOne() {
    const ParticleData& d = data_;
    Particle p;
    p.timeToLive = std::max(0.0f, d.lifespan + d.lifespanVariance * random11());
    p.pos = {d.sourcePositionVariance.x * random11(), d.sourcePositionVariance.y * random11()};

    const ColorF start{clamp01(d.startColor.r + d.startColorVariance.r * random11()),
                       clamp01(d.startColor.g + d.startColorVariance.g * random11()),
                       clamp01(d.startColor.b + d.startColorVariance.b * random11()),
                       clamp01(d.startColor.a + d.startColorVariance.a * random11())};
    const ColorF end{clamp01(d.finishColor.r + d.finishColorVariance.r * random11()),
                     clamp01(d.finishColor.g + d.finishColorVariance.g * random11()),
                     clamp01(d.finishColor.b + d.finishColorVariance.b * random11()),
                     clamp01(d.finishColor.a + d.finishColorVariance.a * random11())};
    // A zero lifetime would divide by zero below; such a particle is removed later in the same
    // update().
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = start;
    // Alpha going from 1 to 0 over a life of 0.5 s gives -2 a second.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random11());
    if (d.finishSize != ParticleData::kSizeEqualToStart) {
        const float endSize = std::max(0.0f, d.finishSize + d.finishSizeVariance * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = d.rotationStart + d.rotationStartVariance * random11();
    const float endRotation = d.rotationEnd + d.rotationEndVariance * random11();
    p.deltaRotation = (endRotation - p.rotation) / life;

    const float angle = (d.angle + d.angleVariance * random11()) * std::numbers::pi_v<float> / 180;
    const float speed = d.speed + d.speedVariance * random11();
    p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = d.radialAccel + d.radialAccelVariance * random11();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random11();
    particles_.push_back(p);
    ++emitted_;
}

// The radial direction points away from the emitter's origin, and the tangential one is that
// turned by 90 degrees: (1, 0) becomes (0, 1). A particle exactly at the origin has no direction,
// hence the length test.
void ParticleSimulator::step(Particle& p, float dt) const {
    Vec2 radial;
    if (const float len = p.pos.length(); len > 0)
        radial = p.pos * (1 / len);
    const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
    const Vec2 accel = radial * p.radialAccel + tangential + data_.gravity;
    // Velocity changes before position, so the move already uses the new velocity: from rest, an
    // acceleration of 60 over 0.1 s gives 6 and a move of 0.6.
    p.dir = p.dir + accel * dt;
    p.pos = p.pos + p.dir * dt;
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace engine
