#pragma once
// A particle emitter on screen, read from a particle designer's plist and run on the director's
// time. Particles live in the system's own space. A system whose file is missing or malformed
// logs a line and stays empty (it draws nothing and counts as finished).
//
//   auto* bomb = layer->addChild(ParticleSystem::create("ani/bomb.plist"), 10);
//   bomb->setDuration(0.1f);
//   bomb->setAutoRemoveOnFinish(true);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/particle/ParticleSimulator.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr std::uint32_t kDefaultSeed = 1;

    static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
    // `data` empty gives the empty system.
    explicit ParticleSystem(std::optional<ParticleData> data, std::uint32_t seed = kDefaultSeed);
    ~ParticleSystem() override;

    void setDuration(float seconds);
    void setEmissionRate(float perSecond);
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    // Starts over with the seed; the same seed and steps give the same particles.
    void setRandomSeed(std::uint32_t seed);
    void resetSystem();
    void stopSystem();

    [[nodiscard]] bool hasData() const { return sim_.has_value(); }
    [[nodiscard]] float getDuration() const { return sim_ ? sim_->getDuration() : 0; }
    [[nodiscard]] float getEmissionRate() const { return sim_ ? sim_->getEmissionRate() : 0; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemove_; }
    [[nodiscard]] bool isActive() const { return sim_ && sim_->isActive(); }
    [[nodiscard]] bool isFinished() const { return !sim_ || sim_->isFinished(); }
    [[nodiscard]] int getParticleCount() const {
        return sim_ ? static_cast<int>(sim_->particles().size()) : 0;
    }
    [[nodiscard]] const ParticleSimulator* simulator() const { return sim_ ? &*sim_ : nullptr; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    std::optional<ParticleSimulator> sim_;
    std::shared_ptr<Texture> texture_;
    bool textureTried_ = false;
    bool autoRemove_ = false;
    bool removed_ = false;
};

}  // namespace engine
