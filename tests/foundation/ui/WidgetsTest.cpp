/*
 * Exercises small widgets one at a time, mostly built from short inline markup and driven by
 * simulated touches and time. Timed widgets are checked just before and just after the moment they
 * should change, which pins the time without relying on an exact frame. Tests that need the real
 * templates or the panel manager build the full interface root first.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touches.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ShaderHelp.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SkeletonImageChange.h"
#include "foundation/ui/Panel_Loading.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ButtonExtension.h"
#include "foundation/ui/widgets/CountDown.h"
#include "foundation/ui/widgets/PieChart.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "foundation/ui/widgets/TipsShow.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

using namespace touches;

// Sets the asset mode before the root is made. Some callers ignore the result and only need the
// root to exist.
SceneObject& UiRoot()
{
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    return Instantiate(Assets::Resolve<Template>("uiroot"));
}

TEST(Widgets, ATooltipGrowsToItsTextAndGoesAtTheFirstTimerOrATouch)
{
    LanguageMgr::InitLanguageDebug(SystemLanguage::English);
    TipsShow& tip = *Instantiate(Assets::Resolve<Template>("kit_gallery"), UiRoot()).GetInChildren<TipsShow>();
    const Ref<Text> label = tip.Object().GetInChildren<Text>();
    tip.ShowTxt("1\n2\n3\n4\n5\n6\n7\n8");
    World::RunFor(3);
    RefreshLayout(tip);
    // The fitted size equals the full font size, so the box grew to hold eight lines and the text
    // was not shrunk.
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
    // The button shrinks to nine tenths of its own scale, so 2 becomes 1.8 and not 0.9.
    EXPECT_FLOAT_EQ(button.Scale().x, 1.8f);
    Move({500, 500});
    World::RunFor(1);
    // Both repeats came in the first 0.55 seconds. The pointer then left the button, so a further
    // second adds none and the scale is back at 2 before the release.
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
    // Closing early must also drop the running timer. If it carried on, it would close the box two
    // seconds after it is shown again, well before the check at 3.9.
    Tap({50, 50});
    EXPECT_FALSE(box.IsActive());
    box.SetActive(true);
    World::RunFor(3.9f);
    EXPECT_TRUE(box.IsActive());
    World::RunFor(0.2f);
    EXPECT_FALSE(box.IsActive());
}

TEST(Widgets, ATimedObjectHidesAfterItsTimeOrWithItsParent)
{
    // A time of 0 means no timer, so the second object stays up until its parent is hidden.
    SceneObject& screen = Screen(R"(<ObjButohide CD="1"/><ObjButohide CD="0"/>)");
    World::RunFor(0.9f);
    EXPECT_TRUE(screen.Child(0).IsActive());
    World::RunFor(0.2f);
    EXPECT_FALSE(screen.Child(0).IsActive());
    EXPECT_TRUE(screen.Child(1).IsActive());
    screen.SetActive(false);
    // Showing the parent again does not bring the child back, because the child switched itself
    // off when the parent was hidden.
    screen.SetActive(true);
    EXPECT_FALSE(screen.Child(1).IsActiveInHierarchy());
}

TEST(Widgets, ACountDownPublishesEachSecondAsItIsTakenOff)
{
    CountDown& clock = World::Create("Clock").Add<CountDown>();
    clock.StartCountDown(61);
    World::RunFor(1.5f);
    // The string holds the value from before the second is taken off: 61 is published first. For
    // the same reason it ends at one second and not at zero.
    EXPECT_EQ(clock.m_TimerString.Get(), "1：01");
    World::RunFor(90);
    EXPECT_EQ(clock.m_TimerString.Get(), "0：01");
}

TEST(Widgets, APieLaysItsPiecesInTheOrderOfTheirIndexes)
{
    SceneObject& screen = Screen(R"(<Image name="Model" active="false"/>
                                    <PieChart m_BaseImg="../Model" m_PieceColor="#ff0000 #00ff00"/>)");
    SceneObject& pie = screen.Child(1);
    // The piece with index 2 comes first although it is given second. Colours follow the sorted
    // place and not the index, so the piece with index 5 gets the second colour, green.
    pie.Get<PieChart>()->Init({{.m_Index = 5, .m_Value = 0.25f}, {.m_Index = 2, .m_Value = 0.75f}});
    ASSERT_EQ(pie.ChildCount(), 2);
    // The model is switched off, so a piece made from it has to be switched on.
    EXPECT_TRUE(pie.Child(0).IsActive());
    EXPECT_EQ(pie.Child(0).Get<Image>()->FillAmount(), 0.75f);
    EXPECT_EQ(pie.Child(1).Get<Image>()->GetColor(), Color::Bytes(0, 255, 0));
}

TEST(Widgets, PicturesAreFetchedGreyedAndSwappedForAFigure)
{
    UiRoot();
    SceneObject& screen = Screen(R"(<Image with="ABIocnImg" AbName="money" textureName="money_1" isSize="true"/>
        <SkeletonImageChange><Object name="m_Normal"/><Object name="m_Skeleton"/></SkeletonImageChange>)");
    // The picture is fetched by name and is checked only after the world has stepped.
    World::Step();
    const Ref<Image> icon = screen.Child(0).Get<Image>();
    ASSERT_EQ(icon->GetSprite(), Assets::Resolve<Sprite>("money/money_1"));
    EXPECT_EQ(icon->Object().Size(), icon->GetSprite()->Size());

    ShaderHelp::SetSpriteGray(icon);
    EXPECT_TRUE(icon->IsGrey());
    ShaderHelp::SetSpriteNormal(icon);
    EXPECT_FALSE(icon->IsGrey());

    EXPECT_FALSE(screen.Find("m_Skeleton")->IsActive());
    screen.Child(1).Get<SkeletonImageChange>()->m_IsOn = true;
    EXPECT_TRUE(screen.Find("m_Skeleton")->IsActive());
    EXPECT_FALSE(screen.Find("m_Normal")->IsActive());
}

TEST(Widgets, FollowersGrowWithTheZoomAndStayOverTheirPoints)
{
    Camera& camera = World::Create("Camera").Add<Camera>();
    UiRoot();
    World::Step();
    // Half the resting height doubles the zoom. The step after it lets the followers take up the
    // new rate before a position is asked for.
    camera.SetHalfHeight(Camera::kRestHalfHeight / 2);
    World::Step();

    ScreenToWorldMgr& followers = ScreenToWorldMgr::Instance();
    SceneObject& label = World::Create("Label");
    // The label has to be a child of the followers first, since the position set next is relative
    // to them.
    followers.AddChild(label);
    label.SetLocalPosition(followers.GetUILocalPostion({1, -1}));
    EXPECT_FLOAT_EQ(followers.cameraRate, 3.2f);
    // At this zoom a world unit covers 200 screen units, so the point (1, -1) lies at 360 + 200
    // and 640 - 200.
    EXPECT_LT(Distance(label.WorldPosition(), {560, 440}), 0.01f);
}

TEST(Widgets, TheLoadingCurtainHidesAfterItsClip)
{
    UiRoot();
    UIMgr::ShowPanel<Panel_Loading>()->PlayBack();
    // The curtain is still up at 0.3 seconds and has closed itself by 0.8, with no call to hide
    // it.
    World::RunFor(0.3f);
    EXPECT_TRUE(UIMgr::UIOpened<Panel_Loading>());
    World::RunFor(0.5f);
    EXPECT_FALSE(UIMgr::UIOpened<Panel_Loading>());
}

} // namespace
} // namespace Pelcro
