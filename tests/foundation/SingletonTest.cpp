/*
 * Checks how the one instance of a class is found, made and kept. A placed component is used first
 * and is lost with its scene, while one made on demand outlives later loads. The creation hooks
 * call Instance() themselves, so the lookup has to work while the object is still being set up.
 */
#include "foundation/Singleton.h"

#include "engine/scene/Scenes.h"
#include "foundation/CCoroutineManager.h"

#include <gtest/gtest.h>

namespace Pelcro {

struct Stationmaster : Singleton<Stationmaster> {
    void OnCreate() override { seenAtCreation = &Instance(); }
    Stationmaster* seenAtCreation = nullptr;
};

struct Signalman : PropertySingleton<Signalman> {
    // This goes through Instance() and not through this, so a lookup that started the setup again
    // would push the count past 1.
    void OnSingletonInit() override { ++Instance().inits; }
    int inits = 0;
};

namespace {

void LoadEmptyScene()
{
    Scenes::Load("Empty");
    World::Step();
}

TEST(Singleton, UsesTheScenesOwnAndThenMakesOneThatLasts)
{
    Scenes::Define("Empty", [] { return std::make_shared<Template>("<Object/>", "Empty"); });
    const Ref<Stationmaster> placed = World::Create("Office").Add<Stationmaster>();
    EXPECT_EQ(&Stationmaster::Instance(), placed.Get());

    LoadEmptyScene();
    EXPECT_FALSE(placed);
    const Ref<Stationmaster> made = Stationmaster::Instance();
    EXPECT_EQ(made->Object().Name(), "(singleton)\u00a0Pelcro.Stationmaster");
    EXPECT_EQ(made->seenAtCreation, made.Get());

    LoadEmptyScene();
    EXPECT_EQ(&Stationmaster::Instance(), made.Get());
}

TEST(Singleton, APropertySingletonIsInitialisedOnce)
{
    World::Create("Box").Add<Signalman>();
    Signalman::Instance();
    EXPECT_EQ(Signalman::Instance().inits, 1);
}

TEST(CCoroutineManager, ComesBackAfterDestructionAndNeverCallsAtOnce)
{
    EXPECT_EQ(CCoroutineManager::Instance().Object().Name(), "CCoroutineManager");
    CCoroutineManager::Instance().Object().Destroy();
    World::Step();

    int calls = 0;
    // An empty callback has to be accepted quietly. The next call shows that a delay of 0 still
    // waits for the world to run.
    CCoroutineManager::Instance().DelayToDo(0, nullptr);
    CCoroutineManager::Instance().DelayToDo(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    World::RunFor(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Pelcro
