#include "engine/assets/Sprite.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "playtest/Objects.h"
#include "support/TownTest.h"
#include "town/MapEnvironment.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

using playtest::FindObject;

// A new stage's ground follows its level-up by a second, which this is just short of.
constexpr double kBeforeTheGround = 0.9;
constexpr double kPastTheGround = 0.2;

class GroundTest : public TownTest {
protected:
    void SetUp() override { Boot(); }

    static std::string Shown()
    {
        return FindObject("m_Environment/m_RoadImg").Get<SpriteRenderer>()->GetSprite()->Name();
    }
    static std::string OfStage(int stage) { return SpriteMgr::GetRoadSpriteById(GetCurrentMapId(), stage)->Name(); }
    static int FirstLevelOf(int stage) { return CurrentMapRow().mapView[stage]; }

    void LeaveTown()
    {
        const int town = GetCurrentMapId();
        const int stages = CurrentMapRow().mapView.Count();
        GoTo(town + 1);
        game->Wait(1);
        for (int stage = 0; stage < stages; ++stage)
            EXPECT_FALSE(AssetMgr::Instance().IsOpen(Format("road_{0}_{1}", town, stage))) << "stage " << stage;
    }
};

// Whether the level comes one at a time, with the ground decoded ahead, or by a jump, the swap falls in the same frame.
TEST_F(GroundTest, ComesASecondAfterTheLevelOfItsStage)
{
    for (const auto& [from, to] : {std::pair{FirstLevelOf(1) - 1, 1}, {FirstLevelOf(1) + 1, 3}}) {
        Player().Level = from;
        game->Wait(2);
        const std::string before = Shown();
        EXPECT_EQ(before, MapEnvironment::Ground()->Name());

        Player().Level = FirstLevelOf(to);
        game->Wait(kBeforeTheGround);
        EXPECT_EQ(Shown(), before) << "at level " << FirstLevelOf(to);
        game->Wait(kPastTheGround);
        EXPECT_EQ(Shown(), OfStage(to)) << "at level " << FirstLevelOf(to);
        EXPECT_EQ(Shown(), MapEnvironment::Ground()->Name());
    }
}

// The later of two stages in the same second is the one shown, without the earlier one's in between.
TEST_F(GroundTest, GoesStraightToTheLatestOfTwoStagesInASecond)
{
    Player().Level = FirstLevelOf(1);
    game->Wait(kBeforeTheGround / 2);
    Player().Level = FirstLevelOf(2);
    game->Wait(kBeforeTheGround / 2 + kPastTheGround);
    EXPECT_EQ(Shown(), OfStage(2));
    game->Wait(1);
    EXPECT_EQ(Shown(), OfStage(2));
    EXPECT_EQ(Player().Prosperity, ProsperityAt(FirstLevelOf(2)));
}

// A town that goes leaves none of its grounds open, nor their pixels decoded ahead.
TEST_F(GroundTest, GoesWithItsTownWhenHeldAheadOfItsLevel)
{
    Player().Level = FirstLevelOf(2) - 1;
    game->Wait(2);
    LeaveTown();
}

TEST_F(GroundTest, GoesWithItsTownInTheSecondBeforeItIsShown)
{
    Player().Level = FirstLevelOf(2);
    game->Step();
    LeaveTown();
}

} // namespace
} // namespace Pelcro
