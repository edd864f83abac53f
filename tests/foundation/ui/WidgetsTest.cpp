#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/Panel_Loading.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ButtonExtension.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "foundation/ui/widgets/TipsShow.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

using namespace touches;

SceneObject& UiRoot()
{
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    return Instantiate(Assets::Resolve<Template>("uiroot"));
}

TEST(Widgets, ATooltipGrowsToItsTextAndGoesAtTheFirstTimerOrATouch)
{
    TipsShow& tip = *Instantiate(Assets::Resolve<Template>("kit_gallery"), UiRoot()).GetInChildren<TipsShow>();
    const Ref<Text> label = tip.Object().GetInChildren<Text>();
    tip.ShowTxt("1\n2\n3\n4\n5\n6\n7\n8");
    World::RunFor(3);
    RefreshLayout(tip);
    EXPECT_EQ(label->Arranged().FittedSize(), label->FontSize());

    tip.ShowTxt("again");
    World::RunFor(2.2f);
    EXPECT_FALSE(tip.IsActive());

    tip.ShowTxt("once more");
    Press({360, 900});
    EXPECT_FALSE(tip.IsActive());
}

TEST(Widgets, AnExtendedButtonShrinksAndRepeatsOnlyWhileHeld)
{
    SceneObject& button = Screen(R"(<Button with="ButtonExtension" scale="2" box="0 0 100 100"/>)").Child(0);
    int repeats = 0;
    button.Get<ButtonExtension>()->l_Action = [&] { ++repeats; };
    Press({50, 50});
    World::RunFor(0.55f);
    EXPECT_FLOAT_EQ(button.Scale().x, 1.8f);
    Move({500, 500});
    World::RunFor(1);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(button.Scale().x, 2);
    Release({500, 500});

    button.Get<Button>()->SetInteractable(false);
    Press({50, 50});
    EXPECT_EQ(button.Scale().x, 2);
}

TEST(Widgets, ABoxClosesItselfFourSecondsAfterEachShowing)
{
    SceneObject& box = Screen(R"(<CloseSelf stretch="0"><Button name="close" stretch="0"/></CloseSelf>)").Child(0);
    World::RunFor(2);
    Tap({50, 50});
    EXPECT_FALSE(box.IsActive());
    box.SetActive(true);
    World::RunFor(3.9f);
    EXPECT_TRUE(box.IsActive());
    World::RunFor(0.2f);
    EXPECT_FALSE(box.IsActive());
}

TEST(Widgets, FollowersGrowWithTheZoomAndStayOverTheirPoints)
{
    Camera& camera = World::Create("Camera").Add<Camera>();
    UiRoot();
    World::Step();
    camera.SetHalfHeight(Camera::kRestHalfHeight / 2);
    World::Step();

    ScreenToWorldMgr& followers = ScreenToWorldMgr::Instance();
    SceneObject& label = World::Create("Label");
    followers.AddChild(label);
    label.SetLocalPosition(followers.GetUILocalPostion({1, -1}));
    EXPECT_FLOAT_EQ(followers.cameraRate, 3.2f);
    EXPECT_LT(Distance(label.WorldPosition(), {560, 440}), 0.01f);
}

TEST(Widgets, TheLoadingCurtainHidesAfterItsClip)
{
    UiRoot();
    UIMgr::ShowPanel<Panel_Loading>()->PlayBack();
    World::RunFor(0.3f);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_Loading>());
    World::RunFor(0.5f);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Loading>());
}

} // namespace
} // namespace Pelcro
