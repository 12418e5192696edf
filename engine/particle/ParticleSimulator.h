#pragma once
// Runs a gravity-mode emitter on fixed steps of virtual time with its own seeded random source,
// so the same seed and steps give the same particles on every machine.
//
//   ParticleSimulator sim(*ParticleData::load("ani/bomb.plist"), 7);
//   sim.setDuration(0.1f);
//   while (!sim.isFinished()) sim.update(1.0f / 60);
#include <cstdint>
#include <random>
#include <vector>

#include "engine/particle/Particle.h"
#include "engine/particle/ParticleData.h"

namespace engine {

class ParticleSimulator {
public:
    ParticleSimulator(ParticleData data, std::uint32_t seed);

    void setDuration(float seconds) { duration_ = seconds; }  // below 0: forever
    void setEmissionRate(float perSecond);
    // Empties the system and starts emitting again from the beginning of its duration.
    void reset();
    // Stops emitting; live particles run out their lives.
    void stop();
    void update(float dt);

    [[nodiscard]] float getDuration() const { return duration_; }
    [[nodiscard]] float getEmissionRate() const { return emissionRate_; }
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool isFinished() const { return !active_ && particles_.empty(); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
    [[nodiscard]] int emittedCount() const { return emitted_; }
    [[nodiscard]] const ParticleData& data() const { return data_; }

private:
    [[nodiscard]] float random11();  // uniform in [-1, 1]
    void emitOne();
    void step(Particle& p, float dt) const;

    ParticleData data_;
    std::mt19937 random_;
    float duration_;
    float emissionRate_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    int emitted_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
