/*
 * Steps the simulator by hand at 60 updates a second and checks its particles, counts and state,
 * without a renderer or a scene. The data is parsed from memory, so the tests do without the
 * fixture's services. A simulator gets its data and a seed, then overrides of rate or duration,
 * then update() calls. It can stop being active while particles still live, and is finished once
 * these are gone too, so the tests count steps to tell the two moments apart.
 */
#include "engine/particle/ParticleSimulator.h"

#include <gtest/gtest.h>

#include "tests/engine/particle/ParticleFixture.h"

namespace engine::test {
namespace {

constexpr float kStep = 1.0f / 60;

// ASSERT macros work only in functions returning void, so a failed parse is reported here and the
// test goes on with default data.
ParticleData dataOf(const PlistKeys& keys) {
    auto d = ParticleData::parse(plistOf(keys), "ani/p.plist");
    EXPECT_TRUE(d);
    return d.value_or(ParticleData{});
}

TEST(ParticleSimulatorTest, SameSeedSameParticlesOtherSeedOthers) {
    PlistKeys keys = burstKeys();
    keys["angleVariance"] = "180";
    keys["speedVariance"] = "50";
    // With a negative duration the emitter keeps running until stop().
    keys["duration"] = "-1";
    ParticleSimulator a(dataOf(keys), 7), b(dataOf(keys), 7), c(dataOf(keys), 8);
    for (int i = 0; i < 30; ++i) {
        a.update(kStep);
        b.update(kStep);
        c.update(kStep);
    }
    // The loop indexes b with a's range, so the sizes must match first; the next check keeps an
    // empty list from passing without a comparison.
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    bool differs = false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
        EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
        // c may hold fewer particles than a, and one differing position is enough.
        if (i < c.particles().size() && !(a.particles()[i].pos == c.particles()[i].pos))
            differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleSimulatorTest, HugeRateEmitsEveryParticleAtOnceThenTheDurationEnds) {
    ParticleSimulator sim(dataOf(burstKeys()), 1);
    // One step at this rate asks for about 16,667 particles, so the limit of 50 is what decides
    // the count.
    sim.setEmissionRate(999999);
    sim.setDuration(1);
    sim.update(kStep);
    EXPECT_EQ(sim.particles().size(), 50u);
    // The full emitter owes nothing: no second burst piles up while the first lives.
    for (int i = 0; i < 29; ++i)
        sim.update(kStep);
    // 1 + 29 steps make 0.5 s, one lifetime, and the total is still the first 50.
    EXPECT_EQ(sim.emittedCount(), 50);
    for (int i = 0; i < 30; ++i)
        sim.update(kStep);  // 1 s: the emitter stops
    EXPECT_FALSE(sim.isActive());
    // Particles born last live 30 steps; one more leaves room for rounding.
    for (int i = 0; i < 31; ++i)
        sim.update(kStep);
    EXPECT_TRUE(sim.isFinished());
}

TEST(ParticleSimulatorTest, RateFollowsTheFileUnlessOverridden) {
    ParticleSimulator sim(dataOf(burstKeys()), 1);  // 50 / 0.5 s = 100 a second for 0.1 s
    for (int i = 0; i < 6; ++i)
        sim.update(kStep);
    EXPECT_FALSE(sim.isActive());
    EXPECT_NEAR(sim.emittedCount(), 10, 1);
}

TEST(ParticleSimulatorTest, ParticlesMoveAlongTheirAngleUnderGravity) {
    PlistKeys keys = burstKeys();
    // A single particle with no spread in place, angle or speed has a path that can be worked out
    // exactly.
    keys["maxParticles"] = "1";
    keys["sourcePositionVariancex"] = "0";
    keys["particleLifespan"] = "5.0";
    keys["gravityx"] = "0";
    keys["gravityy"] = "-100";
    keys["duration"] = "-1";
    ParticleSimulator sim(dataOf(keys), 1);
    // 1000 / 60 is about 16.7, so the one particle is born in the first step and moves in all 60;
    // its 5 s of life outlast the test.
    sim.setEmissionRate(1000);
    for (int n = 0; n < 60; ++n)
        sim.update(kStep);
    ASSERT_EQ(sim.particles().size(), 1u);
    const Particle& p = sim.particles()[0];
    // Speed 100 straight up, pulled down at 100/s²: y = Σ (100 − 100 k dt) dt for k = 1..60.
    const double dt = kStep;
    double y = 0;
    // Gravity changes the speed before the particle moves, so the pull counts from k = 1. The
    // other order would end about 1.67 higher.
    for (int k = 1; k <= 60; ++k)
        y += (100 - 100 * k * dt) * dt;
    EXPECT_NEAR(p.pos.x, 0, 1e-3);
    EXPECT_NEAR(p.pos.y, y, 1e-2);
    EXPECT_NEAR(p.size, 20 - 2 * 60 * dt, 1e-3);  // 20 to 10 over 5 s
}

TEST(ParticleSimulatorTest, StopLetsParticlesLiveOutAndResetStartsOver) {
    PlistKeys keys = burstKeys();
    keys["duration"] = "-1";
    ParticleSimulator sim(dataOf(keys), 1);
    for (int i = 0; i < 120; ++i)
        sim.update(kStep);
    EXPECT_TRUE(sim.isActive());
    // Ends emission only: the living particles run out their 0.5 s over the next 31 steps.
    sim.stop();
    EXPECT_FALSE(sim.particles().empty());
    for (int i = 0; i < 31; ++i)
        sim.update(kStep);
    EXPECT_TRUE(sim.isFinished());
    sim.reset();
    sim.update(kStep);
    EXPECT_TRUE(sim.isActive());
    EXPECT_FALSE(sim.particles().empty());
}

TEST(ParticleSimulatorTest, EmptyEmitterNeverEmits) {
    PlistKeys keys = burstKeys();
    keys["maxParticles"] = "0";
    ParticleSimulator sim(dataOf(keys), 1);
    // The high rate shows that the limit of 0 keeps the emitter empty, not slow emission.
    sim.setEmissionRate(999999);
    for (int i = 0; i < 10; ++i)
        sim.update(kStep);
    EXPECT_TRUE(sim.isFinished());
}

}  // namespace
}  // namespace engine::test
