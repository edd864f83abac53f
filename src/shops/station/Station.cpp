/*
 * Keeps the station's look at the town's station level, opens its panel on a tap and shows a
 * notice while an upgrade is advisable. Init makes the notice first, then starts a check that
 * writes m_Enough, and a watch on m_Enough switches the notice. That watch uses m_Notice without a
 * test, so the notice has to exist before it.
 */
#include "shops/station/Station.h"

#include "data/Player.h"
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

constexpr float kFlyTextPause = 0.4f;

} // namespace

REGISTER_COMPONENT(Station);

void Station::Describe(Fields& fields)
{
    GrowingBuilding::Describe(fields);
    BIND(fields, Sprite_Station, m_GuidePos);
    BIND_OPTIONAL(fields, m_FlyText);
}

void Station::Init()
{
    InitLooks({Sprite_Station, CurrentView, SpriteMgr::GetStationSpriteById, SpriteMgr::UnloadStationSpriteById});
    // A second call of Init keeps the notice it already has.
    if (!m_Notice)
        MakeNotice();

    EveryFrame([this] {
        // The check runs on every fifth frame only, such as 5, 10 and 15. Until GetNewComplete
        // agrees, m_Enough stays false.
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
    // Either level at its maximum ends the hint, and this comes before the prices are looked up.
    if (IsStationMax() || IsTrainMax())
        return false;
    // Gold has to exceed one of the two prices; the exact price is not enough here. A GetBossLike
    // of 8000 is compared with the constant as 80.
    return (town.Gold > StationPrice() || town.Gold > TrainPrice()) &&
           APPStaticFunction::GetBossLike() / 100 >= Constants().metroRateTips;
}

const BigInt& Station::StationPrice()
{
    // The row is that of the level held now: at level 3, the price of level 4 stands in row 3, in
    // the current map's column.
    return Station_Data::GetStation_DataByID(CurrentTown().StationLevel)->cost[GetCurrentMapId()];
}

const BigInt& Station::TrainPrice()
{
    return Train_Data::GetTrain_DataByID(CurrentTown().TrainLevel)->cost[GetCurrentMapId()];
}

bool Station::IsStationMax()
{
    // Levels end at the number of rows, so with 10 rows level 10 is the last.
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
    // The template may lack this part, and then the text is dropped.
    if (!m_FlyText)
        return;
    m_FlyText->SetDelayMoveTime(kFlyTextPause);
    m_FlyText->textAnimationType = TextAnimationType::Normal;
    m_FlyText->CreatShootText(std::move(value), m_FlyText, TextPosType::Station);
}

} // namespace Pelcro::Shopping
