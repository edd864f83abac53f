#include "shops/station/Station.h"

#include "data/Player.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/ShootTextProController.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Station.h"
#include "town/rules/BossRules.h"
#include "town/rules/NumberRules.h"

namespace Pelcro::Shopping {
namespace {

constexpr const char* kNotice = "stationbar";
constexpr Vec2 kNoticePosition{0, 1.25f};
constexpr int kHarbourTown = 3;
constexpr Vec2 kHarbourNoticePosition{0.85f, 1.25f};
constexpr int kNoticeFrames = 5;

// The rebuilding, in seconds: the camera's move, the old look's squash, and the two pauses that follow the change.
constexpr float kCameraSeconds = 0.3f;
constexpr float kSquashSeconds = 0.18f;
constexpr float kOldLookSeconds = 1.2f;
constexpr float kReleaseSeconds = 0.8f;

constexpr float kFlyTextPause = 0.4f;

SpritePtr LookOf(int view)
{
    return SpriteMgr::GetStationSpriteById(GetCurrentMapId(), view);
}

} // namespace

REGISTER_COMPONENT(Station);

void Station::Describe(Fields& fields)
{
    BIND(fields, Sprite_Station, Sprite_Next, m_effectUpLv, m_GuidePos);
    BIND_OPTIONAL(fields, m_FlyText);
}

void Station::Init()
{
    m_Animator = Get<Animator>();
    m_RecentView = CurrentView();
    Sprite_Station->SetSprite(LookOf(m_RecentView));
    Sprite_Next->SetSprite(LookOf(m_RecentView));
    if (!m_Notice)
        MakeNotice();

    EveryFrame([this] {
        if (World::Frame() % kNoticeFrames == 0 && APPStaticFunction::GetNewComplete(Constants().stationUnlockTips))
            m_Enough = IsUpgradeAdvisable();
    });
    Watch(m_Enough, [this](bool enough) { m_Notice->SetActive(enough); });
}

void Station::MakeNotice()
{
    m_Notice = Instantiate(AssetMgr::Instance().LoadAsset<Template>(kNotice, kNotice), Object());
    m_Notice->SetPosition(GetCurrentMapId() == kHarbourTown ? kHarbourNoticePosition : kNoticePosition);
}

// More customers only help a town that can serve those it has.
bool Station::IsUpgradeAdvisable()
{
    const MapData& town = CurrentTown();
    if (IsStationMax() || IsTrainMax())
        return false;
    return (town.Gold > StationPrice() || town.Gold > TrainPrice()) &&
           APPStaticFunction::GetBossLike() / 100 >= Constants().metroRateTips;
}

const BigInt& Station::StationPrice()
{
    return Station_Data::GetStation_DataByID(CurrentTown().StationLevel)->cost[GetCurrentMapId()];
}

const BigInt& Station::TrainPrice()
{
    return Train_Data::GetTrain_DataByID(CurrentTown().TrainLevel)->cost[GetCurrentMapId()];
}

bool Station::IsStationMax()
{
    return CurrentTown().StationLevel >= Station_Data::StationDataArray.Count();
}

bool Station::IsTrainMax()
{
    return CurrentTown().TrainLevel >= Train_Data::TrainDataArray.Count();
}

int Station::CurrentView()
{
    return Station_Data::GetStation_DataByID(CurrentTown().StationLevel)->view;
}

void Station::OnPick()
{
    if (m_Tutorial)
        return;
    PlaySound(Sounds::kTapStation);
    UIMgr::ShowPanel<Panel_Station>();
}

void Station::ShowFlyText(std::string value)
{
    if (!m_FlyText)
        return;
    m_FlyText->SetDelayMoveTime(kFlyTextPause);
    m_FlyText->textAnimationType = TextAnimationType::Normal;
    m_FlyText->CreatShootText(std::move(value), m_FlyText, TextPosType::Station);
}

// Rebuilding.

void Station::PlayEffect()
{
    if (m_RecentView == CurrentView())
        return;
    CameraEffect({});
    After(kCameraSeconds, [this] {
        Sprite_Next->SetSprite(LookOf(m_RecentView));
        PlaySound(Sounds::kStationRebuilt);
        m_Animator->SetTrigger("Upgrade");
        m_effectUpLv->Play();
        SetBuildingSprite(kSquashSeconds);
    });
}

void Station::CameraEffect(Action callback)
{
    const Ref<Camera> camera = Camera::Main();
    KillTweens(camera);
    TweenMove(camera, Sprite_Station->Object().WorldPosition(), kCameraSeconds).Then(std::move(callback)).OwnedBy(this);
}

void Station::SetBuildingSprite(float delay)
{
    Start(ChangeLook(CurrentView(), delay));
}

Routine Station::ChangeLook(int view, float delay)
{
    co_await Seconds(delay);
    Sprite_Station->SetSprite(LookOf(view));
    co_await Seconds(kOldLookSeconds);
    Sprite_Next->SetSprite(LookOf(view));
    co_await Seconds(kReleaseSeconds);
    SpriteMgr::UnloadStationSpriteById(GetCurrentMapId(), std::exchange(m_RecentView, view));
}

} // namespace Pelcro::Shopping
