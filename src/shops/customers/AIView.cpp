/*
 * Draws the figure: its sprite, shadow, balloon, overlay and walking clips. InitView puts them in
 * their starting state and fades the figure in, SetView fades it out or in later on, and
 * OnFixedStep keeps facing, drawing order and walking in line with the movement. m_InView and
 * m_TimelinePlaying hold what was last asked for, and a boss's visibility is also passed to the
 * spawner through shopVipShow.
 */
#include "engine/core/Numbers.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/MapPool.h"
#include "town/GameMgr.h"

namespace Pelcro {
namespace {

constexpr float kFadeSeconds = 0.75f;
constexpr float kTurningInterval = 0.2f;
// Whoever stands lower on the screen is in front, and the shadow and the balloon are just behind their owner.
constexpr float kOrdersPerUnit = -1000;
constexpr int kBehind = -5;

// Each kind of customer has a favourite.
constexpr Color kBalloonColors[] = {Color::Hex(0xff6a60), Color::Hex(0x5cc0ff), Color::Hex(0xffe04a),
                                    Color::Hex(0xff9ad5), Color::Hex(0x8ee860)};

SpritePtr SpriteOf(const AiData& figure, AIDirection direction)
{
    return SpriteMgr::GetCustomerSpritesById(figure.Id, static_cast<int>(direction), static_cast<int>(figure.Type));
}

} // namespace

void AI::InitView()
{
    SetWalking(false);
    ImgSize_Obj->SetPosition({0, 0});
    ImgSize_Obj->SetScale(m_AiData.Size);
    m_CharacterImage->SetSprite(SpriteOf(m_AiData, AIDirection::右下));
    m_CharacterImage->Object().SetScale(1);
    m_Shadow->SetActive(!m_AiData.IsCar());
    // Switched off before the fade, because FadeTrimmings treats an active balloon as one to show.
    m_Balloon->SetActive(false);
    m_AiMove->SetEnabled(true);
    m_BalloonAnim->SetEnabled(true);
    timeSinceLastCalled = 0;
    UpdateOrder();

    m_InView = true;
    // The last boss went out of sight at the exit, and stayed so.
    if (m_AiData.IsBoss())
        m_Spawner->shopVipShow = false;
    // Made transparent first, so the fade starts from nothing.
    m_CharacterImage->SetColor(kWhite.WithAlpha(0));
    m_Shadow->SetColor(kWhite.WithAlpha(0));
    TweenFade(m_CharacterImage, 1, kFadeSeconds);
    FadeTrimmings(1);

    if (GameMgr::Instance().m_ShowAiHP)
        InitOverlay();
}

void AI::InitOverlay()
{
    const Ref<SceneObject> overlay =
        MapPool::Get()->Spawn(MapPool::kOverlay, ScreenToWorldMgr::Instance().FollowParentTrans);
    m_HpBind->Init(overlay);
    m_HitPoint = overlay->Get<AIHitpoint>();
    m_HitPoint->Init(m_AiData.Type);
    Watch(GameMgr::Instance().m_ShowAiHP, [this](bool shown) { m_HitPoint->SetActive(shown); }).AddTo(disposables);
    if (m_AiData.IsCar())
        return;

    // A boss's share is also shown in the menu, if that panel is there.
    Watch(m_AiData.HP, [this](float hp) {
        if (!GameMgr::Instance().m_ShowAiHP)
            return;
        m_HitPoint->m_Hp = hp;
        if (const Ref<Panel_Menu> menu = m_AiData.IsBoss() ? UIMgr::GetUI<Panel_Menu>() : nullptr)
            menu->Boss_ObjHP(hp, true);
    }).AddTo(disposables);
}

void AI::SetView(bool isOn, const Action& callback)
{
    // Cars stay in sight during a stop, but the callback still runs so whoever waits for it can go
    // on.
    if (m_AiData.IsCar()) {
        if (callback)
            callback();
        return;
    }
    m_InView = isOn;
    if (m_AiData.IsBoss() && m_Spawner)
        m_Spawner->shopVipShow = !isOn;
    TweenFade(m_CharacterImage, isOn, kFadeSeconds).Then(callback);
    FadeTrimmings(isOn);
    if (m_HitPoint && GameMgr::Instance().m_ShowAiHP)
        m_HitPoint->SetActive(isOn);
    m_AiMove->SetEnabled(isOn);
    m_BalloonAnim->SetEnabled(isOn);
}

void AI::FadeTrimmings(float alpha)
{
    TweenFade(m_Shadow, alpha, kFadeSeconds);
    if (m_Balloon->IsActive())
        TweenFade(m_Balloon, alpha, kFadeSeconds);
    if (bossVip)
        TweenFade(bossVip, alpha, kFadeSeconds);
    if (Effect_Obj)
        Effect_Obj->SetActive(alpha > 0);
}

void AI::ShowBalloon()
{
    // An Id keeps its colour: with five colours, Id 7 takes index 2.
    m_Balloon->SetColor(kBalloonColors[m_AiData.Id % std::size(kBalloonColors)]);
    m_Balloon->SetActive(true);
}

void AI::OnFixedStep()
{
    if (!m_Inited || !m_HitPoint)
        return;
    // Facing is checked about five times a second, so a brief swerve may pass unseen, while the
    // drawing order is renewed at each step.
    if (timeSinceLastCalled += World::kFixedStep; timeSinceLastCalled > kTurningInterval) {
        timeSinceLastCalled = 0;
        UpdateSprite();
    }
    UpdateOrder();
    // SetWalking is called only on a change, so a running clip is not started over at each step.
    // Cars have no walk to play.
    if (const bool walking = !m_AiData.IsCar() && m_AiPath->DesiredVelocity() != Vec2(0); walking != m_TimelinePlaying)
        SetWalking(walking);
}

// A car has a picture for each way; the others are mirrored. Whoever stands keeps facing as they did.
void AI::UpdateSprite()
{
    const AIDirection direction = m_AiData.GetDirection(m_AiPath->DesiredVelocity());
    // None comes when there is no sideways movement, and for cars also when there is none up or
    // down.
    if (direction == AIDirection::None || direction == m_AiData.Direction)
        return;
    m_AiData.Direction = direction;
    if (m_AiData.IsCar())
        m_CharacterImage->SetSprite(SpriteOf(m_AiData, direction));
    else
        m_CharacterImage->Object().SetScale({direction == AIDirection::左下 ? -1 : 1, 1});
}

void AI::UpdateOrder()
{
    // At y 1.5 the order is -1500 and at y 1.2 it is -1200, which is drawn in front. The shadow of
    // the first gets -1505.
    const int order = RoundToInt(Object().Position().y * kOrdersPerUnit);
    m_CharacterImage->SetOrder(order);
    m_Shadow->SetOrder(order + kBehind);
    m_Balloon->SetOrder(order + kBehind);
}

void AI::SetWalking(bool walking)
{
    m_TimelinePlaying = walking;
    if (!walking) {
        m_AiMove->Stop();
        m_BalloonAnim->Stop();
        return;
    }
    m_AiMove->Play();
    // A hidden balloon is left stopped; one shown later starts with the next walk.
    if (m_Balloon->IsActive())
        m_BalloonAnim->Play();
}

} // namespace Pelcro
