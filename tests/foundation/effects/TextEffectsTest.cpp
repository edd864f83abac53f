/*
 * Runs the floating numbers, the typed label and the waving label in simulated time and looks at
 * them at chosen moments. A floating number is queued first, later appears as a child of the
 * layer, follows its building and then removes itself. Child counts on that layer therefore tell
 * how far the queue has been worked off.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCurve.h"
#include "foundation/effects/EffectsStage.h"
#include "foundation/effects/ShootTextProController.h"
#include "foundation/effects/TextTyper.h"

namespace Pelcro {
namespace {

struct FloatingNumbers : EffectsStage {
    ShootTextProController& numbers = *Make("effect_customergold").GetInChildren<ShootTextProController>();
    SceneObject& layer = *numbers.ShootTextCanvas();
};

TEST_F(FloatingNumbers, WaitOverTheirBuildingThenRiseAndFade)
{
    numbers.SetDelayMoveTime(0.4f);
    numbers.CreatShootText("+1.2K", building, TextPosType::Cirt);
    World::RunFor(0.5f);
    const Ref<SceneObject> number = layer.Child(0);
    EXPECT_EQ(number->ChildCount(), 2);
    EXPECT_EQ(number->GetInChildren<Text>()->GetText(), "+1.2K");
    // One world unit covers 100 screen units here. The building at x 1 is drawn at 460 and its
    // top, two units up, at 840, so the number waits ten above the roof.
    EXPECT_LT(Distance(number->WorldPosition(), {460, 850}), 1);

    // Moving the camera one unit to the right shifts the number 100 to the left, from 460 to 360,
    // because it keeps to its building and not to the screen.
    camera.Object().SetPosition({1, 0});
    World::RunFor(0.9f);
    EXPECT_NEAR(number->WorldPosition().x, 360, 1);
    EXPECT_GT(number->WorldPosition().y, 890);
    EXPECT_LT(number->Get<CanvasGroup>()->Alpha(), 0.9f);
    World::RunFor(0.3f);
    EXPECT_FALSE(number);
}

TEST_F(FloatingNumbers, ABacklogIsWorkedOffQuicklyUntilNineAreLeft)
{
    for (int i = 0; i < 12; ++i)
        numbers.CreatShootText("+1", building, TextPosType::Normal);
    World::RunFor(0.4f);
    // Four numbers appear in the first 0.4 seconds and only two more in the next 0.45, so the pace
    // drops as the backlog shrinks.
    EXPECT_EQ(layer.ChildCount(), 4);
    World::RunFor(0.45f);
    EXPECT_EQ(layer.ChildCount(), 6);
}

TEST_F(FloatingNumbers, SurviveTheLossOfTheirLayerAndOfTheirBuilding)
{
    for (int i = 0; i < 5; ++i)
        numbers.CreatShootText("+1", building, TextPosType::Normal);
    World::RunFor(0.3f);
    // The numbers vanish while more are still queued, and then the building they refer to goes as
    // well. Neither loss may break the controller or leave a number behind.
    layer.DestroyChildren();
    World::RunFor(0.3f);
    building.Destroy();
    World::RunFor(1);
    EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(FloatingNumbers, PicturesSpellOnlySignedDigits)
{
    ShootTextProController& pictures = World::Create("Pictures").Add<ShootTextProController>();
    // Only the last entry is a sign followed by digits alone, so only it is drawn, with one
    // picture for each character.
    for (const auto content : {"407", "+1.2K", "", "-407"})
        pictures.CreatShootText(content, building, TextPosType::Normal);
    World::RunFor(1);
    ASSERT_EQ(layer.ChildCount(), 1);
    for (const Ref<SceneObject>& picture : layer.Child(0).Children())
        Journal::Note(picture->Name());
    EXPECT_EQ(Journal::Take(), "Normal_operator_minus Normal_NumberImage_4 Normal_NumberImage_0 Normal_NumberImage_7");

    for (int i = 0; i < 20; ++i)
        pictures.CreatShootText("+1", building, TextPosType::Normal);
    EXPECT_FALSE(pictures.IsAllowAddShootText());
}

TEST(TextTyper, TypesWordsOrWholeCharactersOfItsPresentContent)
{
    SceneObject& object = Build("<Text with='TextTyper' m_Content='one two three' m_AutoPlay='true' m_DeltaTime='0'/>");
    TextTyper& typer = *object.Get<TextTyper>();
    Text& label = *object.Get<Text>();
    World::RunFor(0.06f);
    EXPECT_EQ(label.GetText(), "one two ");
    World::RunFor(1);
    EXPECT_FALSE(typer.isPlay);

    typer.m_SpliteMethod = SplitMethod::ByChar;
    typer.m_Content = "橡a果";
    typer.Play();
    World::RunFor(0.06f);
    // Play adds to the text already shown and does not clear it. Each Chinese character takes
    // three bytes in UTF-8, so cutting by bytes would tear it apart.
    EXPECT_EQ(label.GetText(), "one two three 橡a");
}

TEST(TextCurveAnimation, TheCrestCrossesTheLabelInFortyTwoFrames)
{
    const TextCurve& wave = *Build("<Text with='TextCurve TextCurveAnimation'/>").Get<TextCurve>();
    // At 30 frames a second the crest reaches the middle after 22 frames and comes back every 42.
    // The point at 0.2 lies outside the crest at that moment and stays flat.
    World::RunFor(22 / 30.0f);
    for (int sweep = 0; sweep < 2; ++sweep) {
        EXPECT_NEAR(wave.Rise(0.5f), 0.3f, 1e-3f);
        EXPECT_EQ(wave.Rise(0.2f), 0);
        World::RunFor(42 / 30.0f);
    }
}

} // namespace
} // namespace Pelcro
