/*
 * Loads sprites and objects from made-up bundles and checks how long bundles stay open, when
 * callbacks arrive and what comes back for missing names. The fixture adds the shared bundles
 * before it starts the asset manager in bundle mode, and each test then adds its own. Time passes
 * only as the tests step the world, so idle times and frame counts are exact.
 */
#include "foundation/assets/AssetMgr.h"

#include "data/Player.h"
#include "data/tables/ShopTables.h"
#include "foundation/assets/ABName.h"
#include "foundation/assets/PoolMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "support/Errors.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

struct AssetMgrTest : testing::Test {
    AssetMgrTest()
    {
        content.AddSharedBundles();
        assets.Init(AssetLoadMode::AssetBundleMode);
    }

    // How many frames pass before the callback runs; none if it never does.
    std::optional<int> FramesToLoad(const std::string& bundle, const std::string& name)
    {
        const int64_t start = World::Frame();
        std::optional<int> frames;
        assets.LoadTextureAsync(bundle, name, [&](const SpritePtr&) { frames = World::Frame() - start; });
        // Made while the same asset is still on its way, so this request is dropped and its
        // callback must not run.
        assets.LoadTextureAsync(bundle, name,
                                [](const SpritePtr&) { ADD_FAILURE() << "a repeated request was served"; });
        World::RunFor(1);
        return frames;
    }

    TestContent content;
    AssetMgr& assets = AssetMgr::Instance();
};

TEST_F(AssetMgrTest, ClosesOnlyIdleBundlesThatWereFirstOpenedForOneAsset)
{
    for (const char* bundle : {"idle", "busy", "kept"})
        content.AddSprites(bundle, {"a"});
    World::RunFor(1);
    // How a bundle is opened first decides its fate: idle starts with LoadAsset and may close
    // despite the later LoadTexture, while kept starts with LoadTexture and stays despite the
    // later LoadAsset.
    const SpritePtr shown = assets.LoadAsset<Sprite>("idle", "a");
    assets.LoadTexture("idle", "a");
    assets.LoadTexture("kept", "a");
    assets.LoadAsset<Sprite>("kept", "a");

    // The last check that idle is open comes after 12 seconds without use, and by 16 it must be
    // closed. Busy is used every 4 seconds and so never grows old.
    for (int round = 0; round < 4; ++round) {
        EXPECT_TRUE(assets.IsOpen("idle"));
        assets.LoadAsset<Sprite>("busy", "a");
        World::RunFor(4);
    }
    EXPECT_FALSE(assets.IsOpen("idle"));
    EXPECT_TRUE(assets.IsOpen("busy"));
    // The sprite outlives its bundle, because the test still holds it.
    EXPECT_EQ(shown->Name(), "a");

    // A weak pointer does not keep the texture alive, so it shows that the manager does, until
    // UnloadAsset lets go.
    const std::weak_ptr kept = assets.LoadTexture("kept", "a");
    World::RunFor(20);
    EXPECT_FALSE(kept.expired());
    assets.UnloadAsset("kept");
    EXPECT_TRUE(kept.expired());
}

TEST_F(AssetMgrTest, ABundleUsedAsASweepRunsIsKeptForTheWholeIdleTime)
{
    // Steps of a third of a second, whose sum runs a little ahead of ten seconds in thirty.
    const auto runSteps = [](int count) {
        for (int step = 0; step < count; ++step)
            World::Step(1.0f / 3);
    };
    content.AddSprites("probe", {"a"});
    content.AddSprites("used", {"a"});
    assets.LoadAsset<Sprite>("probe", "a");
    // The closing of probe is the visible sign of a sweep, and the loop stops in that very frame.
    while (assets.IsOpen("probe"))
        runSteps(1);

    // A sweep has run in this frame; the next two come five and ten seconds later.
    assets.LoadAsset<Sprite>("used", "a");
    // Thirty steps reach the sweep at ten seconds, where the rounding of the steps could make the
    // bundle seem older than it is. It must survive that one and go by the next, fifteen steps
    // later.
    runSteps(30);
    EXPECT_TRUE(assets.IsOpen("used"));
    runSteps(15);
    EXPECT_FALSE(assets.IsOpen("used"));
}

TEST_F(AssetMgrTest, AFailedAsynchronousLoadCanBeTriedAgain)
{
    // The missing bundle says so once when it is opened and once for each request that it drops.
    ExpectLoggedErrors(3);
    EXPECT_EQ(FramesToLoad("late", "a"), std::nullopt);
    content.AddSprites("late", {"a"});
    // Two frames while the bundle has still to be opened, one when it is open already.
    EXPECT_EQ(FramesToLoad("late", "a"), 2);
    EXPECT_EQ(FramesToLoad("late", "a"), 1);
    EXPECT_EQ(FramesToLoad("late", "b"), std::nullopt);
}

TEST_F(AssetMgrTest, AsynchronousLoadsShareOneOpeningAndSurviveAnUnload)
{
    content.AddSprites("pair", {"a", "b"});
    size_t arrived = 0;
    assets.LoadAllTextureAsync("pair", [&](const std::vector<SpritePtr>& all) {
        arrived += all.size();
        // Unloads the bundle from inside the first callback, while the request for "a" may still
        // be waiting. Both must be served: two sprites and one make 3.
        assets.UnloadAsset("pair");
    });
    assets.LoadAssetAsync<Sprite>("pair", "a", [&](const SpritePtr&) { ++arrived; });
    World::RunFor(1);
    EXPECT_EQ(arrived, 3);
}

TEST_F(AssetMgrTest, SpawnsFromThePoolByTheAssetsName)
{
    // The object is called Cloud and its asset puff, so finding the pool under puff shows which
    // name counts.
    content.AddBundle("effects", {{"puff.xml", R"(<Object name="Cloud"/>)"}});
    EXPECT_FALSE(assets.LoadGameobjFromPool("effects", "puff", PoolPolicy::Much));

    auto& pool = World::Create("MapPool").Add<SpawnPool>();
    const Ref<SceneObject> first = assets.LoadGameobjFromPool("effects", "puff", PoolPolicy::Much);
    pool.Despawn(first);
    // The despawned object itself comes back, although this request names another policy.
    EXPECT_EQ(assets.LoadGameobjFromPool("effects", "puff", PoolPolicy::Huge), first);
    EXPECT_EQ(pool.GetPrefabPool("puff")->cullAbove, 8);
    ExpectLoggedErrors(1);
    EXPECT_FALSE(assets.LoadGameobjFromPool("effects", "other", PoolPolicy::Much));
}

TEST_F(AssetMgrTest, WalkingFramesDoWithoutBadNamesAndMissingBundles)
{
    // A good name is an id and a direction. 5_2_b and stray do not fit that and must be passed
    // over without harm to the others.
    content.AddSprites("customer_1", {"5_2", "5_2_b", "5_7", "stray"});
    content.AddSprites("supplycar_0", {"0_2"});
    // The boss's bundle is missing.
    ExpectLoggedErrors(2);
    SpriteMgr::CustomerSpritesInit(1);

    const auto frame = [](int id, int direction, int type) {
        const SpritePtr sprite = SpriteMgr::GetCustomerSpritesById(id, direction, type);
        return sprite ? sprite->Name() : "none";
    };
    EXPECT_EQ(frame(5, 2, 0), "5_2");
    // The car's frame is found under 0, whatever id is asked for.
    EXPECT_EQ(frame(5, 2, 3), "0_2");
    // The bundle does hold 5_7, yet direction 7 gives nothing.
    for (const auto& [direction, type] : {std::pair{7, 0}, {1, 0}, {2, 2}, {2, 4}})
        EXPECT_EQ(frame(5, direction, type), "none") << direction << " " << type;
}

TEST_F(AssetMgrTest, AShopStampFollowsProsperityAndFallsBackToTheFirst)
{
    // There is no bundle for image 4, so whether a prosperity of 1 picks 0 or 4, shopstamp_3_0 has
    // to come back.
    for (const std::string stamp : {"shopstamp_3_0", "shopstamp_3_8"})
        content.AddSprites(stamp, {stamp});
    ShopLevelUp_Data::ShopLevelUpDataArray = {{.id = 3, .image = {0, 4, 8}}};
    PlayerDataMgr::PlayerData = std::make_unique<PlayerData>();

    Player().Prosperity = 1;
    EXPECT_EQ(SpriteMgr::GetNpcSpriteShopId(3)->Name(), "shopstamp_3_0");
    Player().Prosperity = 4;
    EXPECT_EQ(SpriteMgr::GetNpcSpriteShopId(3)->Name(), "shopstamp_3_8");
}

// Ties names to numbers far apart in the enumeration, so an entry whose number shifts is noticed.
TEST(ABName, NamesKeepTheirNumbers)
{
    EXPECT_EQ(NameOf(ABName::headmin), "headmin");
    EXPECT_EQ(NameOf(ABName{178}), "factory_0_0");
    EXPECT_EQ(NameOf(ABName{942}), "turntable_data");
}

} // namespace
} // namespace Pelcro
