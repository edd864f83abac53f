/*
 * Turns requests into floating numbers in two stages. A request first waits in a queue; a timer
 * then takes one off, builds an object for it and adds that to the group of live numbers. An
 * update moves, scales and fades the live group, drops what is finished, and spawns at most one
 * more, which is therefore floated from the next update on. Initialized has to run before anything
 * spawns, since it loads the templates and makes the fade curve. A number consists of one text
 * label or of one picture a character.
 */
#include "foundation/effects/ShootTextProController.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/effects/ShootTextComponent.h"
#include "foundation/ui/UIPanelManager.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

constexpr int kUsualSize = 30;
constexpr int kStationSize = 50;
constexpr int kInventorySize = 16;
constexpr Color kInventoryAddColor = Color::Bytes(255, 235, 4);
constexpr Color kInventoryReduceColor = Color::Bytes(255, 0, 0);
// Makes the fade hold on at first and drop late.
constexpr float kFadeEndSlope = -4;
// The height of a number's box, in font sizes.
constexpr float kLineHeight = 1.5f;

// The name of the picture for a sign or a digit.
std::string PictureKey(TextAnimationType animation, char character)
{
    // None shares the Normal pictures. Under Burst, '+' gives "Burst_operator_plus" and '7' gives
    // "Burst_NumberImage_7".
    const std::string_view style = animation == TextAnimationType::Burst ? "Burst" : "Normal";
    if (character == '+' || character == '-')
        return fmt::format("{}_operator_{}", style, character == '+' ? "plus" : "minus");
    return fmt::format("{}_NumberImage_{}", style, character);
}

TemplatePtr LoadPrefab(const std::string& name)
{
    return EffectMgr::LoadResources<Template>("Prefabs/" + name);
}

// An emitter without a collider is measured by its picture, or else as one unit standing on its position.
Rect BoundsOf(const SceneObject& emitter)
{
    if (const Ref<Collider> collider = emitter.Get<Collider>())
        return collider->Bounds();
    if (const Ref<SpriteRenderer> picture = emitter.Get<SpriteRenderer>(); picture && picture->GetSprite())
        return emitter.WorldTransform().Bounds(picture->LocalBounds());
    const Vec2 foot = emitter.WorldPosition();
    return {foot, foot + Vec2(0, 1)};
}

// Diagonals are not normalised: a slanted number moves at the full horizontal and the full
// vertical speed. The two parabolas take the heading of the matching upward diagonal, and Drift
// adds their curve on top.
Vec2 HeadingOf(TextMoveType move)
{
    using enum TextMoveType;
    switch (move) {
    case Up: return {0, 1};
    case Down: return {0, -1};
    case Left: return {-1, 0};
    case Right: return {1, 0};
    case LeftUp:
    case LeftParabola: return {-1, 1};
    case LeftDown: return {-1, -1};
    case RightUp:
    case RightParabola: return {1, 1};
    case RightDown: return {1, -1};
    case None: break;
    }
    return {0, 0};
}

} // namespace

REGISTER_COMPONENT(ShootTextProController);

void ShootTextProController::Describe(Fields& fields)
{
    BIND(fields, usingText, cirtImg, defaultColor, defaultOutlineColor, critColor, critOutlineColor, manualScale,
         scaleSize, shootTextScaleFactor);
    BIND(fields, textAnimationType, textMoveType, moveLifeTime, delayMoveTime, initializedVerticalPositionOffset,
         initializedHorizontalPositionOffset, verticalMoveSpeed, horizontalMoveSpeed, shootParabolaCure);
    BIND(fields, MaxWaitCount, accelerateThresholdValue, accelerateFactor, updateCreatDefualtTime, updateCreatTime);
    BIND_OPTIONAL(fields, shootTextCanvas, shootTextCamera);
}

void ShootTextProController::Initialized()
{
    // Alpha falls from 1 to 0 at moveLifeTime, and reaching 0 is what makes Float end a number.
    // The lifetime is built into the curve here, so a later change to it would not alter the fade.
    shootTextCure = {{0, 1}, {moveLifeTime, 0, kFadeEndSlope, 0}};
    shootTextPrefab = LoadPrefab("ShootText_Pure");
    numberText = LoadPrefab("Normal_NumberText");
    updateCreatTempTime = updateCreatTime;
    // Text needs no pictures. Otherwise twelve characters in two styles make 24 templates, loaded
    // up front so that BuildNumber only has to look them up.
    if (usingText)
        return;
    for (const TextAnimationType animation : {TextAnimationType::Normal, TextAnimationType::Burst})
        for (const char character : std::string_view("+-0123456789"))
            numberDic[PictureKey(animation, character)] = LoadPrefab(PictureKey(animation, character));
}

// Nothing would move or remove them any more.
void ShootTextProController::OnDisable()
{
    // The group is emptied before its objects are destroyed. Requests still in the queue are kept.
    for (const Ref<ShootTextComponent>& text : std::exchange(handleShootTextGroup, {}))
        if (text)
            text->Object().Destroy();
}

// Fills in the rest of a request from the controller's present settings. Station differs from
// Normal in size alone, 50 against 30, while the inventory types change size and colour but keep
// the default outline.
void ShootTextProController::CreatShootText(std::string content, Target targetTranform, TextPosType textType)
{
    Color color = defaultColor;
    Color outline = defaultOutlineColor;
    int size = kUsualSize;
    if (textType == TextPosType::Cirt) {
        color = critColor;
        outline = critOutlineColor;
    } else if (textType == TextPosType::Station) {
        size = kStationSize;
    } else if (textType == TextPosType::InventoryAdd || textType == TextPosType::InventoryReduce) {
        color = textType == TextPosType::InventoryAdd ? kInventoryAddColor : kInventoryReduceColor;
        size = kInventorySize;
    }
    CreatShootText(std::move(content), textAnimationType, textMoveType, size, delayMoveTime,
                   initializedVerticalPositionOffset, initializedHorizontalPositionOffset, targetTranform, color,
                   outline, textType);
}

void ShootTextProController::CreatShootText(std::string content, TextAnimationType animationType, TextMoveType moveType,
                                            int size, float delay, float verticalOffset, float horizontalOffset,
                                            Target tempTransform, Color color, Color outline, TextPosType type)
{
    // Colours and size are settled by now, so all that the request keeps of the type is whether it
    // is critical.
    CreatShootText({std::move(content), animationType, moveType, delay, size, *tempTransform, verticalOffset,
                    horizontalOffset, color, outline, type == TextPosType::Cirt});
}

void ShootTextProController::CreatShootText(ShootTextInfo info)
{
    // With text both checks are skipped, so the queue may grow past MaxWaitCount.
    if (usingText || (CheckNumber(info.content) && IsAllowAddShootText()))
        waitShootTextGroup.push_back(std::move(info));
}

bool ShootTextProController::CheckNumber(std::string_view content)
{
    // The search starts behind the sign: "+120" passes, "120" and "+1.5" fail, and a lone "+"
    // passes. What passes is made of characters that Initialized loads pictures for, which the
    // lookup in BuildNumber depends on.
    return (content.starts_with('+') || content.starts_with('-')) &&
           content.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

Ref<SceneObject> ShootTextProController::ShootTextCanvas() const
{
    return shootTextCanvas ? shootTextCanvas : UIPanelManager::Instance().GetPanelParen(UILevel::Effect);
}

Ref<Camera> ShootTextProController::ShootTextCamera() const
{
    return shootTextCamera ? shootTextCamera : Camera::Main();
}

float ShootTextProController::ModelInScreenHigh(Target emitter) const
{
    return ShootTextCamera()->View().Bounds(BoundsOf(*emitter)).Size().y;
}

void ShootTextProController::OnUpdate()
{
    // Float cannot work without a camera. Leaving here also holds back the queue until there is
    // one again.
    if (!handleShootTextGroup.empty() && !ShootTextCamera())
        return;
    // A town change empties the effect layer, and an emitter may go before its numbers.
    std::erase_if(handleShootTextGroup, [this](const Ref<ShootTextComponent>& text) {
        // The order matters: Float reads the emitter's bounds, so the text and its emitter are
        // tested first. A text that is already gone just loses its entry.
        if (text && text->info.cacheTranform && Float(*text))
            return false;
        if (text)
            text->Object().Destroy();
        return true;
    });
    SpawnNext();
}

bool ShootTextProController::Float(ShootTextComponent& text) const
{
    // Placing comes before drifting, so the drift added in this update shows in the next one.
    Place(text);
    // Once set, the flag stays set. Until then the number follows its emitter and is scaled, but
    // neither drifts nor ages.
    text.isMove |= World::HasReached(text.delayMoveTime);
    // Keeps numbers in proportion to the view: when the camera shows half its rest height, zoom is
    // 2 and a factor of 0.6 becomes 1.2. A manual scale ignores the zoom.
    const float zoom = Camera::kRestHalfHeight / ShootTextCamera()->HalfHeight();
    text.ChangeScale(manualScale ? scaleSize : shootTextScaleFactor * zoom);
    if (!text.isMove)
        return true;

    Drift(text);
    text.fadeCurveTime += World::DeltaTime();
    const float alpha = shootTextCure.Evaluate(text.fadeCurveTime);
    text.ChangeAlpha(alpha);
    return alpha > 0;
}

void ShootTextProController::Place(ShootTextComponent& text) const
{
    const ShootTextInfo& info = text.info;
    const Vec2 offset(info.initializedHorizontalPositionOffset, info.initializedVerticalPositionOffset);
    // Starts from the middle of the emitter's top edge. The offset is added before projection, so
    // on screen it grows and shrinks with the view.
    const Vec2 top = BoundsOf(*info.cacheTranform).At({0.5f, 1}) + offset;
    const Vec2 viewport = ShootTextCamera()->WorldToScreen(top) / kScreenSize;
    // The anchor is a share of the screen and ties the number to its emitter as either of them
    // moves; the drift collected so far goes into the position.
    text.Object().SetAnchor(viewport);
    text.Object().SetPosition(Vec2(text.xMoveOffeset, text.yMoveOffeset) + viewport);
}

void ShootTextProController::Drift(ShootTextComponent& text) const
{
    const TextMoveType move = text.info.moveType;
    // A speed of 10 on an emitter 50 pixels high is 500 a second, or 10 in an update of 0.02
    // seconds. Measuring by the emitter keeps the motion in proportion at any zoom.
    const Vec2 speed = Vec2(horizontalMoveSpeed, verticalMoveSpeed) * ModelInScreenHigh(text.info.cacheTranform);
    const Vec2 step = HeadingOf(move) * speed * World::DeltaTime();
    text.xMoveOffeset += step.x;
    text.yMoveOffeset += step.y;
    // The curve is sampled at the share of the lifetime gone by, 0.25 after a quarter of it, and
    // its value is added to the running offset instead of replacing it.
    if (move == TextMoveType::LeftParabola || move == TextMoveType::RightParabola)
        text.yMoveOffeset += shootParabolaCure.Evaluate(text.fadeCurveTime / moveLifeTime);
}

void ShootTextProController::SpawnNext()
{
    const bool isAccelerate = std::ssize(waitShootTextGroup) >= accelerateThresholdValue;
    // While the queue is long the interval is divided again on each update: 0.2, 0.1, 0.05 and so
    // on with a factor of 2, so a backlog soon drains at about one number an update. Below the
    // threshold it returns to the default at once.
    updateCreatTime = isAccelerate ? updateCreatTime / accelerateFactor : updateCreatDefualtTime;
    updateCreatTempTime -= World::DeltaTime();
    if (updateCreatTempTime > 0)
        return;
    // The timer restarts even when nothing waits, so a request that reaches an idle controller may
    // still wait up to one interval.
    updateCreatTempTime = updateCreatTime;
    if (waitShootTextGroup.empty())
        return;
    const ShootTextInfo info = std::move(waitShootTextGroup.front());
    waitShootTextGroup.pop_front();
    // An emitter can vanish while its request is queued. That request is dropped and uses up this
    // turn.
    if (info.cacheTranform)
        InstanceShootText(info);
}

SceneObject& ShootTextProController::InstanceShootText(const ShootTextInfo& info)
{
    SceneObject& container = Instantiate(shootTextPrefab, ShootTextCanvas());
    ShootTextComponent& text = *container.Get<ShootTextComponent>();
    text.SetInfo(info);
    handleShootTextGroup.emplace_back(text);
    // The parts have to exist by the time the text's OnStart lists its children, or they would not
    // be scaled.
    BuildNumber(info, container);
    // Float does not reach this number until the next update, so it gets its place now. This needs
    // the info set above.
    if (ShootTextCamera())
        Place(text);
    return container;
}

void ShootTextProController::BuildNumber(const ShootTextInfo& info, SceneObject& parent) const
{
    if (!usingText) {
        // The lookup throws for a character without a picture; requests that came through the
        // queue have passed CheckNumber.
        for (const char character : info.content)
            Instantiate(numberDic.at(PictureKey(info.animationType, character)), parent);
        return;
    }
    if (info.cirt && cirtImg)
        Instantiate(cirtImg, parent);
    Text& label = *Instantiate(numberText, parent).Get<Text>();
    label.SetText(info.content);
    label.SetFontSize(static_cast<float>(info.size));
    label.SetColor(info.color);
    label.SetOutlineColor(info.outline);
    // The width is measured after text and font size are set, and rounded up so that the text
    // fits. Size 30 gives a height of 45.
    label.Object().SetSize({std::ceil(label.PreferredWidth()), label.FontSize() * kLineHeight});
}

} // namespace Pelcro
