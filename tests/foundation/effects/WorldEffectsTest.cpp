/*
 * Plays the effects that live in the world and checks that they load, run and clear up after
 * themselves. Most go through the shared effects manager, while flights and particle swarms are
 * driven directly. Several tests take away the building or stop the effect halfway, as cleanup has
 * to work then too. Positions rest on the stage's building, which stands at x 1.
 */
#include "engine/input/Input.h"
#include "engine/motion/ParticleSystem.h"
#include "foundation/effects/AdsEffectController.h"
#include "foundation/effects/EffectsStage.h"
#include "foundation/effects/ParabolaEffect.h"
#include "foundation/effects/ParticleMove.h"

namespace Pelcro {
namespace {

using WorldEffects = EffectsStage;

// Counts components over the whole world, so a leftover is noticed wherever an effect has put it.
size_t ComponentCount()
{
    return World::Root().GetAllInChildren<Component>().size();
}

TEST_F(WorldEffects, EveryEffectLoadsAndCleansUpAfterItself)
{
    // Made before the first count, so that it belongs to the baseline and does not look like a
    // leftover.
    SceneObject& counter = World::Create("Counter");
    const size_t before = ComponentCount();
    effects.GoldExplode();
    effects.DiamondExplode();
    effects.ResearchExplode();
    effects.AdSupplyExplode();
    effects.GoodsExplode(0, {});
    effects.FullScreenRibbon();
    effects.GoldExplodeSmall(building, {0, 0});
    effects.OrnamentalCreat(building, {0, 1});
    effects.BuildingLevelUp(building, SortingLayer::Town, 500);
    effects.SmileIncreaseEffect(building, {0, 1}, counter, Journal::Noting("smile"));
    effects.SmileDecreaseEffect(building, {0, 1}, counter, Journal::Noting("frown"));
    effects.DiamondGain(building, counter, Journal::Noting("diamond"));
    // Without this check, effects that failed to load would leave the count unchanged and the
    // cleanup check would pass for nothing.
    EXPECT_GT(ComponentCount(), before);
    World::RunFor(7);
    EXPECT_EQ(ComponentCount(), before);
    EXPECT_EQ(Journal::Take(), "smile frown diamond");

    // These templates are loaded after the cleanup check, so they cannot upset the count, but
    // early enough for the check on missing assets to cover them.
    for (const auto name : {"effect_serviceup", "effect_produceup"})
        Make(name).Get<AdsEffectController>()->Init(SortingLayer::Town, 3);
    EXPECT_TRUE(Instantiate(effects.Effect_GoodsDecrease).Child(0).Get<ParticleSystem>());
    EXPECT_EQ(Assets::Missing(), std::vector<std::string>());
}

TEST_F(WorldEffects, AGoodsExplosionThrowsOnlyTheGoodsItIsGiven)
{
    // Each pair gives the number of goods passed in and the number of fountains expected to play.
    // Twenty goods still start only eight.
    for (const auto& [given, thrown] : {std::pair{0u, 0}, {3u, 3}, {20u, 8}}) {
        effects.GoodsExplode(0, std::vector<int>(given, 0));
        const auto slots = effects.Object().Find("Fountains")->GetAllInChildren<ParticleSystem>();
        EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsPlaying(); }), thrown);
        // The fountains need time to finish, or the next round would count them again.
        World::RunFor(3);
    }
}

TEST_F(WorldEffects, ALevelUpEndsQuietlyWithItsBuilding)
{
    effects.BuildingLevelUp(building, SortingLayer::Town, 500);
    // The effect draws one step below the order it was given, so 500 becomes 499.
    EXPECT_EQ(building.Child(0).Child(0).Get<Drawable>()->Order(), 499);
    building.Destroy();
    // There is nothing to compare here: the effect only has to get through its remaining time
    // without the building.
    World::RunFor(1);
}

TEST_F(WorldEffects, ATapBurstsOnlyInATownAndIsPooled)
{
    Input::Move({460, 640});
    World::Step();
    effects.ClickEffect();
    EXPECT_FALSE(effects.Object().Find("Effect_Click"));

    EffectMgr::SetTown(building);
    effects.ClickEffect();
    const Ref<SceneObject> burst = effects.Object().Find("Effect_Click");
    // The pointer at 460 is 100 to the right of the middle, which is one world unit.
    EXPECT_NEAR(burst->WorldPosition().x, 1, 1e-4f);
    World::RunFor(1);
    // The burst goes back to the pool and is not destroyed, so the reference still holds.
    EXPECT_EQ(burst->Parent(), Ref(pool));
}

TEST_F(WorldEffects, AParabolaArcsToItsEndAndAStoppedLoopStaysHidden)
{
    const Ref<ParabolaEffect> flight = World::Create("Parcel").Add<ParabolaEffect>();
    flight->PlayEffect(camera, {-9, 0}, building, true, Journal::Noting("landed"));
    World::RunFor(0.5f);
    // The flight runs from -9 to the building at 1, so halfway is -4, where the arc stands 1.2
    // high.
    EXPECT_NEAR(flight->Object().Position().x, -4, 0.01f);
    EXPECT_NEAR(flight->Object().Position().y, 1.2f, 0.01f);
    World::RunFor(1);
    flight->Stop();
    World::RunFor(3);
    // The loop was stopped 1.5 seconds in. Three further seconds bring the total to two landings
    // and no more, so the loop does not start over.
    EXPECT_EQ(Journal::Take(), "landed landed");
    EXPECT_FALSE(flight->IsActive() || flight->isPlaying);
}

TEST_F(WorldEffects, AFlightOfNoLengthEndsAtItsFirstFixedStep)
{
    const Ref<ParabolaEffect> flight = World::Create("Smile").Add<ParabolaEffect>();
    // Starts at a failing value, so the test also fails if the callback never runs.
    float missedBy = 1;
    flight->PlayEffect(building, {0, 0}, building, false, [&] {
        missedBy = Distance(flight->Object().Position(), {1, 0});
    });
    World::Step(World::kFixedStep);
    EXPECT_LT(missedBy, 0.01f);
    EXPECT_FALSE(flight);
}

TEST_F(WorldEffects, ParticlesAreDrawnToTheirTarget)
{
    SceneObject& swarm =
        Build("<ParticleMove pos='9 9'><ParticleSystem burst='1' life='3' playOnEnable='false'/></ParticleMove>");
    swarm.Get<ParticleMove>()->Play(building);
    World::RunFor(1 / 15.0f);
    // The gap from 9 to the building at 1 is 8. Two steps that each close a tenth of it leave
    // 6.48.
    EXPECT_NEAR(swarm.GetInChildren<ParticleSystem>()->Particles()[0].position.x, 8 * 0.9f * 0.9f, 1e-3f);
}

} // namespace
} // namespace Pelcro
