/*
 * Checks that a pool reuses returned instances, limits how many are out and slowly removes surplus
 * ones. Each test gets a pool with one prefab, Walker, and a town to spawn under that can be
 * destroyed to take its instances along.
 */
#include "engine/scene/SpawnPool.h"

#include "engine/motion/Tween.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SpawnPoolTest : testing::Test {
    // Must stay above settings, whose initializer uses the pool.
    SpawnPool& pool = World::Create("Pool").Add<SpawnPool>();
    PrefabPool& settings =
        pool.CreatePrefabPool({std::make_shared<Template>("<Object name='Walker'><Object/></Object>", "walker")});
    SceneObject& town = Build("<Object pos='5 5' scale='2'/>");
};

TEST_F(SpawnPoolTest, AReturnedInstanceLosesItsTweensOutlivesItsParentAndIsReused)
{
    // The position is in world space: the town's offset and scale don't change it.
    const Ref<SceneObject> walker = SpawnPool::Find("Pool")->Spawn("Walker", {1, 2}, town);
    EXPECT_EQ(walker->WorldPosition(), Vec2(1, 2));
    TweenScale(walker->Child(0), 0, 1).Then(Journal::Noting("stale"));
    pool.DespawnAll();
    // Returning an instance a second time does no harm.
    pool.Despawn(walker);
    EXPECT_FALSE(pool.IsSpawned(walker) || walker->IsActive());
    town.Destroy();
    World::Step();

    EXPECT_EQ(pool.Spawn("Walker"), walker);
    // The only spare one is out again, so this has to be a new instance.
    EXPECT_NE(pool.Spawn("Walker"), walker);
    World::RunFor(2);
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SpawnPoolTest, TheLimitCountsOnlyTheLivingThatAreOut)
{
    settings.limitInstances = true;
    settings.limitAmount = 2;
    const Ref<SceneObject> first = pool.Spawn("Walker");
    EXPECT_TRUE(pool.Spawn("Walker", town));
    EXPECT_FALSE(pool.Spawn("Walker"));
    pool.Despawn(first);
    // One walker is returned and the other dies with the town, so both places are free again.
    town.Destroy();
    World::Step();
    EXPECT_TRUE(pool.Spawn("Walker") && pool.Spawn("Walker"));
    EXPECT_FALSE(pool.Spawn("Walker"));
}

TEST_F(SpawnPoolTest, CullsTheSurplusAFewAtATime)
{
    // No limit on spawning; 4 spares are kept, and every 10 seconds up to 2 of the others go: 7,
    // 5, 4, and then no fewer.
    settings = {settings.prefab, "Walker", false, 0, true, 4, 10, 2};
    for (int i = 0; i < 7; ++i)
        pool.Spawn("Walker");
    pool.DespawnAll();
    for (const int left : {5, 4, 4}) {
        World::RunFor(10.1f);
        EXPECT_EQ(pool.Object().ChildCount(), left);
    }
}

} // namespace
