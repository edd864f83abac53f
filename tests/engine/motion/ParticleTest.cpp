/*
 * Runs particle systems for set times and counts or locates their particles. Positions are worked
 * out when someone asks, so the tests compare a system read in every frame with one left alone.
 * They also hold the numbers of a long loop steady.
 */
#include "engine/core/Random.h"
#include "engine/motion/ParticleSystem.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

ParticleSystem& Make(const std::string& settings)
{
    return *Build("<ParticleSystem " + settings + "/>").Get<ParticleSystem>();
}

TEST(Particles, FlyTheSameWhetherOrNotAnyoneLooksAndLeaveTheGamesDiceAlone)
{
    Random::Seed(1);
    const float roll = Random::Value();
    Random::Seed(1);

    const std::string settings = "burst='3' life='2' speed='300' spread='0' direction='45' gravity='0 -500' drag='2'";
    ParticleSystem& watched = Make(settings);
    ParticleSystem& ignored = Make(settings);
    // Reading in every frame moves this system in small steps, while the other must catch up on
    // 1.5 s at once.
    watched.EveryFrame([&] { watched.Particles(); });
    World::RunFor(1.5f);
    ASSERT_EQ(watched.Particles().size(), 3u);
    ASSERT_EQ(ignored.Particles().size(), 3u);
    // Drag 2 slows 212.1 sideways to a path of 212.1 / 2 * (1 - e^-3) = 100.8, which is 1.008
    // units.
    EXPECT_NEAR(watched.Particles()[0].position.x, 1.008f, 1e-3f);
    EXPECT_NEAR(Distance(watched.Particles()[0].position, ignored.Particles()[0].position), 0, 1e-3f);
    World::RunFor(0.6f);
    EXPECT_FALSE(ignored.IsPlaying());
    EXPECT_TRUE(ignored.Particles().empty());
    // The first roll after seeding is still unused, so the particles drew nothing from the shared
    // generator.
    EXPECT_EQ(Random::Value(), roll);
}

TEST(Particles, ALoopKeepsItsNumbersAndDiesOutWhenStopped)
{
    ParticleSystem& fountain = Make("loop='true' rate='10' burst='5' life='1' playOnEnable='false'");
    EXPECT_FALSE(fountain.IsPlaying());
    fountain.Play();
    World::RunFor(600.05f);
    // The last second holds 10 particles from the rate and 5 from a burst. Half a second after
    // Stop, 5 of the first have died.
    EXPECT_EQ(fountain.Particles().size(), 15u);
    fountain.Stop();
    World::RunFor(0.5f);
    EXPECT_EQ(fountain.Particles().size(), 10u);
    World::RunFor(0.6f);
    EXPECT_FALSE(fountain.IsPlaying());
}

} // namespace
