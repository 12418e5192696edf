/*
 * Checks that particle settings survive the way from plist text into a ParticleData, and that bad
 * input gives an empty result plus an error line. The tests start from burstKeys(), change or
 * erase a few keys, and pass the text from plistOf() to parse(), or write it to the temporary
 * folder for load(). The failure test clears the collected errors before each attempt, so that
 * logged() can't match a line from an earlier one.
 */
#include "engine/particle/ParticleData.h"

#include <gtest/gtest.h>

#include "tests/engine/particle/ParticleFixture.h"

namespace engine::test {
namespace {

using ParticleDataTest = ParticleFixture;

TEST_F(ParticleDataTest, ReadsTheDesignersKeys) {
    PlistKeys keys = burstKeys();
    // The dot makes plistOf() write a real, while the 90 below becomes an integer; both must
    // arrive as floats.
    keys["gravityy"] = "-30.5";
    keys["rotationEnd"] = "90";
    write("ani/bomb.plist", plistOf(keys));
    auto d = ParticleData::load("ani/bomb.plist");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxParticles, 50);
    EXPECT_FLOAT_EQ(d->duration, 0.1f);
    EXPECT_FLOAT_EQ(d->lifespan, 0.5f);
    EXPECT_FLOAT_EQ(d->angle, 90);
    EXPECT_FLOAT_EQ(d->speed, 100);
    EXPECT_EQ(d->gravity, Vec2(0, -30.5f));
    EXPECT_EQ(d->sourcePositionVariance, Vec2(10, 0));
    EXPECT_FLOAT_EQ(d->startSize, 20);
    EXPECT_FLOAT_EQ(d->finishSize, 10);
    EXPECT_FLOAT_EQ(d->rotationEnd, 90);
    EXPECT_FLOAT_EQ(d->startColor.g, 0);
    EXPECT_FLOAT_EQ(d->startColor.a, 1);
    EXPECT_TRUE(d->additive());
    // The table says just spark.png, so the texture name is taken relative to the plist's own
    // folder.
    EXPECT_EQ(d->textureName, "ani/spark.png");
    EXPECT_FLOAT_EQ(d->emissionRate(), 100);  // maxParticles / particleLifespan
    EXPECT_TRUE(errors.empty());
}

TEST_F(ParticleDataTest, MissingKeysAndBadValuesGiveNothingAndALogLine) {
    // One key is missing at a time from an otherwise good table, so the failure and the logged
    // name belong to that key.
    for (const char* key : {"maxParticles", "duration", "particleLifespan", "speed", "startParticleSize"}) {
        PlistKeys keys = burstKeys();
        keys.erase(key);
        errors.clear();
        EXPECT_FALSE(ParticleData::parse(plistOf(keys), "ani/p.plist")) << key;
        EXPECT_TRUE(logged(key)) << key;
    }
    PlistKeys wrong = burstKeys();
    // The inner quotes make this a string element, and its text is no number, unlike the "42.5"
    // read further down.
    wrong["speed"] = "\"fast\"";
    errors.clear();
    EXPECT_FALSE(ParticleData::parse(plistOf(wrong), "ani/p.plist"));
    EXPECT_TRUE(logged("speed"));

    for (const char* text : {"", "<plist><dict>", "<plist><array/></plist>", "<html/>"}) {
        errors.clear();
        EXPECT_FALSE(ParticleData::parse(text, "ani/p.plist")) << text;
        EXPECT_TRUE(logged("ani/p.plist")) << text;
    }
    errors.clear();
    EXPECT_FALSE(ParticleData::load("ani/none.plist"));
    EXPECT_TRUE(logged("ani/none.plist"));
}

TEST_F(ParticleDataTest, HugeOrNegativeCountsAreBounded) {
    PlistKeys keys = burstKeys();
    keys["maxParticles"] = "50000000";
    // Present and numeric, so parsing succeeds and the value is raised to 0.
    keys["particleLifespan"] = "-2.0";
    auto d = ParticleData::parse(plistOf(keys), "ani/p.plist");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxParticles, ParticleData::kMaxParticlesCap);
    EXPECT_TRUE(logged("cut to"));
    EXPECT_EQ(d->lifespan, 0);
    keys["maxParticles"] = "-5";
    EXPECT_EQ(ParticleData::parse(plistOf(keys), "ani/p.plist")->maxParticles, 0);
}

TEST_F(ParticleDataTest, NumbersWrittenAsStringsAreRead) {
    PlistKeys keys = burstKeys();
    keys["speed"] = "\"42.5\"";
    auto d = ParticleData::parse(plistOf(keys), "ani/p.plist");
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->speed, 42.5f);
}

}  // namespace
}  // namespace engine::test
