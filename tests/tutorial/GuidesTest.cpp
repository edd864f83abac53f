/*
 * Checks everything that leads the player by the hand: masks that darken the screen around a
 * target, guides in the town and on panels, dialogs, comics and quest pointers. A guide is started
 * on a target, taps are sent into the dark or onto the target, and the tests look at what remains
 * open and which action ran. Actions leave a word in the journal, which the tests take out and
 * compare. Forced guides must hold until the target is tapped, while the others must give way to a
 * tap elsewhere.
 */
#include "data/tables/TaskTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Status.h"
#include "panels/shop/Panel_Shop.h"
#include "playtest/Game.h"
#include "playtest/Objects.h"
#include "shops/Shop.h"
#include "shops/station/Station.h"
#include "support/Probe.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/guides/GuideCtrl.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

// A point close to the left edge, away from the targets used here, so a tap on it meets only the
// darkness.
constexpr Vec2 kInTheDark{8, 640};

class Guides : public testing::Test {
protected:
    static void StartQuestOf(TaskType type)
    {
        const auto& quests = TaskText_Data::TaskTextDataArray;
        // The table must hold a quest of the given type, since the search result is used without a
        // check for the end.
        TutorialMgr::Instance().StartQuest(std::ranges::find(quests, type, &TaskText_Property::taskType)->id);
    }

    playtest::Game game{{.skipTutorial = true}};
};

TEST_F(Guides, AMaskClosesInOnItsTargetAndLetsOnlyThatBeTapped)
{
    SceneObject& canvas = Build(R"(<Canvas><Object name="Aim" size="100 60" pos="40 0"/>
        <CircleGuideCtrl stretch="0 0 0 0"/><RectGuideCtrl stretch="0 0 0 0"/></Canvas>)");
    const auto masks = canvas.GetAllInChildren<GuideCtrl>();
    // A valid location means the mask takes the tap itself, so without a target it blocks even the
    // middle of the screen.
    EXPECT_TRUE(masks[0]->IsRaycastLocationValid({400, 640}));
    for (const Ref<GuideCtrl>& mask : masks) {
        mask->Target = canvas.Find("Aim");
        mask->Play();
        EXPECT_GT(mask->HalfSize().y, 640);
        // The target spans 350 to 450 across and 610 to 670 in height, so this corner point
        // belongs to it. It lies about 56 from the centre, beyond the final circle's radius of 50,
        // so what passes is decided by the target's rectangle and not by the drawn hole.
        EXPECT_FALSE(mask->IsRaycastLocationValid({448, 668}));
        // Five units outside the target, and blocked although the hole is still wider than the
        // screen.
        EXPECT_TRUE(mask->IsRaycastLocationValid({400, 675}));
    }
    game.Wait(4);
    // The circle ends with half the target's longer side as its radius; the rectangle ends with
    // half of each side.
    EXPECT_LT(Distance(masks[0]->HalfSize(), {50, 50}), 0.1f);
    EXPECT_LT(Distance(masks[1]->HalfSize(), {50, 30}), 0.1f);
}

TEST_F(Guides, AForcedGuideDoesNotInheritAnEarlierOnesWayOut)
{
    MapGuide& inTown = *GameMgr::GetCurrentMapGuide();
    const Ref<Image> station = Hub().m_Station->GuidePos();
    TargetFocus::Instance().Focus(station, true);
    inTown.Init(station, Journal::Noting("first"), false);
    // Starts again over a guide that could be left, this time forced. Neither the earlier
    // permission nor the earlier action may survive.
    inTown.Init(station, Journal::Noting("second"), true);
    game.Wait(1.1);
    game.Tap(kInTheDark);
    EXPECT_TRUE(GameMgr::m_OnMapGuide);
    game.Tap("m_CenterBtn");
    EXPECT_EQ(Journal::Take(), "second");
    EXPECT_FALSE(GameMgr::m_OnMapGuide);

    Panel_Guide& onPanel = *UIMgr::ShowPanel<Panel_Guide>();
    const Ref<Image> level = UIMgr::GetUI<Panel_Status>()->GetLevelImage();
    onPanel.Init(level, false);
    onPanel.Init(level, true);
    game.Tap(kInTheDark);
    EXPECT_TRUE(onPanel.IsActive());
    // The reverse change: after a forced guide, one that may be left has to accept the tap in the
    // dark again.
    onPanel.Init(level, false);
    game.Tap(kInTheDark);
    EXPECT_FALSE(onPanel.IsActive());
}

TEST_F(Guides, TheCustomersLabelsAreOutOfSightOnlyWhileTheTownIsDark)
{
    const Ref<CanvasGroup> labels = playtest::FindObject("FollowParentTrans").Get<CanvasGroup>();
    GameMgr::GetCurrentMapGuide()->Init(Hub().m_Station->GuidePos(), {}, true);
    EXPECT_EQ(labels->Alpha(), 0);
    // Leaves the town in the middle of the guide, so the labels must come back without the guide
    // ever being finished.
    GameMgr::ChangeMap(1);
    game.Wait(1);
    EXPECT_EQ(labels->Alpha(), 1);
}

TEST_F(Guides, AGuidesDialogNeverCoversItsTarget)
{
    SceneObject& target = Build(R"(<Object size="190 94"/>)");
    for (const bool bySide : {false, true})
        for (float y = 50; y < kScreenSize.y; y += 130) {
            target.SetWorldPosition({360, y});
            UIMgr::ShowPanel<Panel_Guide>()->InitDialog(target, {{"1#59", NpcType::Img_Lion}}, true, true, bySide, 0);
            game.Wait(0.5);
            const Rect box = playtest::FindObject("Panel_Dialog/DialogRoot_Trans").WorldRect();
            // Apart means wholly on one side in height; touching edges are allowed. The next check
            // keeps the dialog from escaping the target by leaving the screen.
            EXPECT_TRUE(box.max.y <= target.WorldRect().min.y || box.min.y >= target.WorldRect().max.y) << y;
            EXPECT_TRUE(box.min.y >= 0 && box.max.y <= kScreenSize.y) << y;
            // Ending the guide has to take its dialog along, or the next position would start with
            // an old one open.
            Panel_Guide::EndIfOpen();
            EXPECT_FALSE(UIMgr::UIOpened<Panel_Dialog>());
        }
}

TEST_F(Guides, ADialogGoesALineATapAndThenActs)
{
    UIMgr::ShowPanel<Panel_Dialog>(
        {{{"1#78", NpcType::Skeleton_Dog}, {"1#79", NpcType::Img_Mouse}}, Journal::Noting("read")});
    // Measured once at the start, so the same spot is tapped for every line.
    const Vec2 confirm = playtest::FindObject("Panel_Dialog/Confirm_Btn").WorldRect().Centre();
    game.Tap(confirm); // Too soon.
    game.Wait(0.5);
    game.Tap(confirm);
    game.Wait(1);
    // The second line is showing by now, and the action must still wait for it to be read.
    EXPECT_EQ(Journal::Take(), "");
    game.Tap(confirm);
    game.Tap(confirm);
    game.Wait(0.6);
    EXPECT_EQ(Journal::Take(), "read");
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Dialog>());
}

TEST_F(Guides, AComicTurnsBothWaysAndClosesBeforeItsAction)
{
    UIMgr::ShowPanel<Panel_Comic>()->Init(Panel_Comic::ArrivalIn(3),
                                          [] { Journal::Note(UIMgr::UIOpened<Panel_Comic>() ? "open" : "closed"); });
    // The turn back costs an extra turn forward, so these taps stop on the last page and the
    // action has not run yet.
    for (const char* button : {"Subtitle_Btn", "Subtitle_Btn", "m_NextBtn", "m_PreBtn", "m_NextBtn", "m_NextBtn"}) {
        game.Wait(button == std::string_view("Subtitle_Btn") ? 1.5 : 3);
        game.Tap(button);
    }
    EXPECT_EQ(Journal::Take(), "");
    game.Wait(3);
    game.Tap("m_NextBtn");
    EXPECT_EQ(Journal::Take(), "closed");
}

TEST_F(Guides, TheQuestPointerLeadsToTheCheapestUpgradeAndEndsByItself)
{
    for (const int index : {0, 1})
        Hub().GetShopDataByIndex(index)->m_LandState = LandState::Open;
    // With the first shop at its highest capacity, the second is the only open one with an upgrade
    // left to point at.
    Shopping::CapacityData& first = *Hub().GetShopByIndex(0)->m_CapacityData;
    while (!first.LevelMax())
        first.LevelUp();

    StartQuestOf(TaskType::升级店铺容量);
    game.Wait(1.5);
    game.Tap("m_CenterBtn");
    EXPECT_EQ(Hub().GetCurrentShop(), Hub().GetShopByIndex(1));
    const Ref<Button> upgrade = UIMgr::GetUI<Panel_Shop>()->GetCapacityBtn();
    EXPECT_TRUE(upgrade->Object().Find("Hand"));
    // Nothing is tapped here, so the hand must go when its time is up.
    game.Wait(Constants().guideHandTime + 0.1);
    EXPECT_FALSE(upgrade->Object().Find("Hand"));
}

TEST_F(Guides, EveryQuestsPointerCanBeLeft)
{
    Hub().GetShopDataByIndex(0)->m_LandState = LandState::Open;
    // One game runs through all the quests, so each pointer starts from whatever the one before it
    // left.
    for (const TaskText_Property& quest : TaskText_Data::TaskTextDataArray) {
        TutorialMgr::Instance().StartQuest(quest.id);
        game.Step();
        game.Tap(kInTheDark);
        // If the tap did not release the camera, the pointer is one that ends by time, and it gets
        // that time before the check. Otherwise it must be gone at once.
        game.Wait(GameMgr::Instance().m_CameraLocked ? Constants().guideHandTime : 0);
        EXPECT_FALSE(GameMgr::m_OnMapGuide || GameMgr::Instance().m_CameraLocked || UIMgr::UIOpened<Panel_Guide>())
            << quest.id;
    }
}

} // namespace
} // namespace Pelcro
