/*
 * Plays the interface effects in simulated time and checks the picture or position at set moments,
 * then the end state. Effects report their end through a callback that writes to the journal, and
 * comparing the whole journal catches a callback that is missing or runs twice. Repeated rounds
 * show that an effect can be played again after it has hidden itself.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/effects/EffectsStage.h"
#include "foundation/effects/UIAnimation.h"
#include "foundation/effects/UIFocusEffect.h"
#include "foundation/effects/UIGatherEffect.h"

namespace Pelcro {
namespace {

using UIEffects = EffectsStage;

TEST_F(UIEffects, AFrameAnimationPlaysThroughEveryTime)
{
    UIAnimation& flash = *Make("uiupgradeeffect").Get<UIAnimation>();
    flash._CallBackAction = Journal::Noting("done");
    for (int play = 0; play < 2; ++play) {
        flash.PlayAnitiom(0);
        World::RunFor(0.6f);
        // The last picture is still up at 0.6 seconds. By 0.7 the object has hidden itself, so the
        // next round also checks that playing brings it back.
        EXPECT_EQ(flash.M_Image()->GetSprite()->Name(), "upgrade_9");
        World::RunFor(0.1f);
        EXPECT_FALSE(flash.IsActive());
        EXPECT_EQ(Journal::Take(), "done");
    }
}

TEST_F(UIEffects, APictureSwapRunsOnceForEachShowing)
{
    SceneObject& object =
        Build("<Image with='UIEffect' UIEffect.sprite='effects/dot effects/star' type='SpriteChangeOnce' "
              "enableReset='true' resetNull='true'/>");
    const Image& image = *object.Get<Image>();
    for (int showing = 0; showing < 2; ++showing) {
        // Showing the object starts the swap again and also has to switch the image back on, since
        // the previous round ended with it disabled.
        object.SetActive(true);
        World::RunFor(0.3f);
        EXPECT_TRUE(image.IsEnabled());
        EXPECT_EQ(image.GetSprite()->Name(), "star");
        World::RunFor(1);
        EXPECT_FALSE(image.IsEnabled());
        object.SetActive(false);
    }
}

TEST_F(UIEffects, AFocusFlightRestsInTheMiddleAndArrivesEvenIfHidden)
{
    SceneObject& object = Build("<UIFocusEffect Effect_DefaultReward='effect_defaultreward' m_EffectRoot='.'>"
                                "<Object name='m_Sample'><Text name='m_SmileText'/></Object></UIFocusEffect>");
    const SceneObject& icon = object.Child(0);
    object.Get<UIFocusEffect>()->Play({0, 0}, {50, 1200}, 12, Journal::Noting("credited"));
    World::RunFor(1.5f);
    EXPECT_EQ(icon.WorldPosition(), Vec2(360, 640));
    EXPECT_EQ(icon.GetInChildren<Text>()->GetText(), "12");
    EXPECT_TRUE(object.Child(1).IsActive());

    // Hiding the object in mid-flight must not lose the callback, because the caller counts on it
    // to finish its own work. The icon still travels from the middle of the screen to its end
    // point.
    object.SetActive(false);
    World::RunFor(1.5f);
    EXPECT_EQ(icon.WorldPosition(), Vec2(50, 1200));
    EXPECT_FALSE(icon.IsActive());
    EXPECT_EQ(Journal::Take(), "credited");
}

TEST_F(UIEffects, AGatheringRunsItsActionOnceAndLeavesNoIcons)
{
    SceneObject& object =
        Build("<UIGatherEffect m_Speed='0.5'><Object name='m_Sample' active='false'/></UIGatherEffect>");
    object.Get<UIGatherEffect>()->Play({100, 100}, {600, 900}, Journal::Noting("arrived"));
    World::RunFor(0.4f);
    // These are the sample and five copies. The check stops the test here because the next line
    // needs the sixth child.
    ASSERT_EQ(object.ChildCount(), 6);
    EXPECT_LE(Distance(object.Child(5).WorldPosition(), {100, 100}), 50);
    World::RunFor(0.7f);
    // Five icons arrive but the action runs once, and afterwards only the sample is left.
    EXPECT_EQ(Journal::Take(), "arrived");
    EXPECT_EQ(object.ChildCount(), 1);
}

} // namespace
} // namespace Pelcro
