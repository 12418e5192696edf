/*
 * Puts a ParticleSimulator into the scene as a node: update() feeds it time, draw() renders its
 * particles, and the setters pass through to it. sim_ is empty when no data was loaded, so it is
 * tested before use; such a system counts as finished and, with auto-removal on, leaves its parent
 * at its first update.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    return std::make_unique<ParticleSystem>(ParticleData::load(plistFile));
}

ParticleSystem::ParticleSystem(std::optional<ParticleData> data, std::uint32_t seed) {
    if (data)
        sim_.emplace(std::move(*data), seed);
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setDuration(float seconds) {
    if (sim_)
        sim_->setDuration(seconds);
}

void ParticleSystem::setEmissionRate(float perSecond) {
    if (sim_)
        sim_->setEmissionRate(perSecond);
}

// The data is copied out first because emplace() destroys the simulator that data() refers to.
// Duration and rate overrides are carried over; live particles, elapsed time and the emitted count
// are not.
void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    if (!sim_)
        return;
    const float duration = sim_->getDuration(), rate = sim_->getEmissionRate();
    ParticleData data = sim_->data();
    sim_.emplace(std::move(data), seed);
    sim_->setDuration(duration);
    sim_->setEmissionRate(rate);
}

void ParticleSystem::resetSystem() {
    if (sim_)
        sim_->reset();
    // Lets a system that already removed itself do so again after another run.
    removed_ = false;
}

void ParticleSystem::stopSystem() {
    if (sim_)
        sim_->stop();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // a clean-up between two stays on screen drops the update
}

void ParticleSystem::update(float dt) {
    if (sim_)
        sim_->update(dt);
    // Tested after the simulator has moved on, so removal comes in the same update in which the
    // last particle dies. An emitter with a negative duration gets here only after stopSystem().
    if (autoRemove_ && !removed_ && isFinished()) {
        removed_ = true;
        removeFromParent();  // destroyed at the end of the frame
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (!sim_ || sim_->particles().empty() || opacity == 0)
        return;
    if (!textureTried_) {
        // Set before the attempt, so an image that fails to load is not tried again on every
        // frame.
        textureTried_ = true;
        // Without its image a particle still shows as a soft square of its colour.
        if (!sim_->data().textureName.empty())
            texture_ = TextureCache::instance().addImage(sim_->data().textureName);
    }
    const BlendMode blend = sim_->data().additive() ? BlendMode::Additive : BlendMode::Alpha;
    SDL_Texture* tex = texture_ ? texture_->sdl() : nullptr;
    const Rect whole =
        texture_ ? Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                 : Rect();
    for (const Particle& p : sim_->particles()) {
        if (p.size <= 0)
            continue;
        // The clamp is needed because step() lets colours run past 0 to 1, and casting an
        // out-of-range float to a byte is undefined. Adding 0.5 rounds: 0.5 with a tint of 255
        // gives 128.
        const auto channel = [](float v, std::uint8_t k) {
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * k + 0.5f);
        };
        const Color4B c{channel(p.color.r, color.r), channel(p.color.g, color.g), channel(p.color.b, color.b),
                        channel(p.color.a, opacity)};
        if (c.a == 0)
            continue;
        const float h = p.size / 2;
        const float rad = -p.rotation * std::numbers::pi_v<float> / 180;  // clockwise positive
        const float cs = std::cos(rad), sn = std::sin(rad);
        // The square is centred on zero, from -4 to 4 for a size of 8, so it turns about its own
        // middle before it is moved to the particle's position and then into the world.
        const Affine at = world * Affine{cs, sn, -sn, cs, p.pos.x, p.pos.y};
        renderer.drawImage(tex, whole, at, Rect(-h, -h, p.size, p.size), c, blend);
    }
}

}  // namespace engine
