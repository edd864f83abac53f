/*
 * Shows the station's two upgrades with their level, price and gain, and sells them. OnShow picks
 * the town's station and sets watches on StationLevel and TrainLevel, which redraw their own
 * blocks through ShowStation and ShowTrain. A purchase therefore only has to spend the gold and
 * raise the level; the flow rate depends on both upgrades, so UpdateRate refreshes it separately.
 * The watches live in disposables from OnShow to OnHide, and the building in the town gets its
 * PlayEffect only when the panel hides.
 */
#include "panels/town/Panel_Station.h"

#include "ads/AnalyticsMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "shops/customers/AIMgr.h"
#include "shops/station/Station.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/MapGuide.h"

namespace Pelcro {
namespace {

constexpr TextKey kFlowRate{28, 2};
constexpr TextKey kTrainsADay{28, 4};
constexpr TextKey kCustomersATrain{28, 6};

constexpr const char* kNoGain = "---";
// The flow rate is a seventh of the customers that a day's trains could bring.
constexpr float kFlowPeriodsADay = 7;

// The number of times that a gap fits into the day: a dayTime of 600 and a gap of 60 give 10. A
// gap of 0 would divide by zero, so it counts as 1.
float WavesADay(float gap)
{
    return gap == 0 ? 1 : Constants().dayTime / gap;
}

std::string GainText(float gain)
{
    // The plus sign is part of the format, so the number's own sign is dropped: both 2 and -2 read
    // +2.0.
    return Format("+{0:F1}", std::abs(gain));
}

std::string LevelText(int level, bool isMax)
{
    return isMax ? "LV.MAX" : Format("LV.{0}", level);
}

TaskType QuestInHand()
{
    return static_cast<TaskType>(TutorialMgr::Instance().m_QuestType.Get());
}

} // namespace

REGISTER_COMPONENT(Panel_Station);

void Panel_Station::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, FlowRate_Text, Close_Btn, LandImage_Img, StationImage_Img);
    BIND(fields, RateLevel_Text, RateValue_Text, RateMax_Obj, RateUpgade_Btn, RateBtnValueText_Text, m_RateEffectRoot);
    BIND(fields, NumberLevel_Text, NumberValue_Text, NumberMax_Obj, NumberUpgrade_Btn, NumberBtnValueText_Text);
    BIND(fields, m_NumberEffectRoot);
}

void Panel_Station::OnInit()
{
    Listen(RateUpgade_Btn->Clicked, [this] {
        PlaySound(Sounds::kUpgrade);
        StationLevelUp();
    });
    Listen(NumberUpgrade_Btn->Clicked, [this] {
        PlaySound(Sounds::kUpgrade);
        TrainLevelUp();
    });
    CloseOnTap(Close_Btn);
}

void Panel_Station::OnPreLoad()
{
    m_StationLevelupEffect = MakeUpgradeEffect(m_RateEffectRoot);
    m_TrainLevelupEffect = MakeUpgradeEffect(m_NumberEffectRoot);
}

void Panel_Station::OnShow()
{
    disposables.Clear();
    m_Station = Hub().m_Station;
    m_MapId = GetCurrentMapId();
    LandImage_Img->SetSprite(SpriteMgr::GetStationPanelLandSpriteByMap(m_MapId));
    // Both start at the present look, so ShowPreview loads nothing more until an upgrade changes
    // it.
    m_CurrentView = m_InitView = Station::CurrentView();
    StationImage_Img->SetSprite(SpriteMgr::GetStationSpriteById(m_MapId, m_CurrentView));

    Watch(CurrentTown().StationLevel, [this](int level) { ShowStation(level); }).AddTo(disposables);
    Watch(CurrentTown().TrainLevel, [this](int level) { ShowTrain(level); }).AddTo(disposables);
    EveryFrame([this] { UpdateButtons(); }).AddTo(disposables);
    UpdateButtons();
    UpdateRate();
    OnGuide();
}

void Panel_Station::OnHide()
{
    if (QuestInHand() == TaskType::提升火车等级 || QuestInHand() == TaskType::提升火车站等级)
        TutorialMgr::Instance().EndQuest();
    disposables.Clear();
    m_Guide.Clear();
    // A change of town closes the panel too, and the station that is being left has no need to rebuild.
    if (const Ref<Station> station = std::exchange(m_Station, nullptr)) {
        if (m_MapId == GetCurrentMapId())
            station->PlayEffect();
        // m_MapId was kept from OnShow, so this frees the sprite that was loaded then, even if the
        // current map has changed since.
        SpriteMgr::UnloadStationPanelLandSpriteByMap(m_MapId);
    }
}

// The figures.

void Panel_Station::ShowStation(int level)
{
    const bool isMax = Station::IsStationMax();
    RateUpgade_Btn->SetActive(!isMax);
    RateMax_Obj->SetActive(isMax);
    RateLevel_Text->SetText(LevelText(level, isMax));
    RateBtnValueText_Text->SetText(GetLongString(Station::StationPrice()));

    const float waves = WavesADay(AIMgr::WaveTimeBlank());
    // The gain is the difference in trains, not in gaps. With a dayTime of 600, going from a gap
    // of 60 to one of 50 turns 10 trains into 12 and reads +2.0.
    const std::string gain = isMax ? kNoGain : GainText(WavesADay(AIMgr::WaveTimeBlankNextLevel()) - waves);
    RateValue_Text->SetText(LanguageMgr::GetTranstion(kTrainsADay, ToText(waves, "F1"), gain, "\n"));
    ShowPreview(Station::CurrentView());
}

void Panel_Station::ShowTrain(int level)
{
    const bool isMax = Station::IsTrainMax();
    NumberUpgrade_Btn->SetActive(!isMax);
    NumberMax_Obj->SetActive(isMax);
    NumberLevel_Text->SetText(LevelText(level, isMax));
    NumberBtnValueText_Text->SetText(GetLongString(Station::TrainPrice()));

    const int customers = AIMgr::AIGroupCount();
    const std::string gain = isMax ? kNoGain : GainText(static_cast<float>(AIMgr::AIGroupCountNextLevel() - customers));
    NumberValue_Text->SetText(LanguageMgr::GetTranstion(kCustomersATrain, customers, gain, "\n"));
}

void Panel_Station::ShowPreview(int view)
{
    if (view == m_CurrentView)
        return;
    // The look from before the panel opened stays loaded, since the building still wears it.
    // Opening at 1 and buying up to 2 and then 3 unloads only 2.
    if (m_CurrentView != m_InitView)
        SpriteMgr::UnloadStationSpriteById(m_MapId, m_CurrentView);
    m_CurrentView = view;
    StationImage_Img->SetSprite(SpriteMgr::GetStationSpriteById(m_MapId, view));
}

void Panel_Station::UpdateRate()
{
    if (AIMgr::WaveTimeBlank() == 0)
        return;
    // For example, 14 trains a day with 5 customers each give 14 / 7 * 5 = 10.
    const float flow = WavesADay(AIMgr::WaveTimeBlank()) / kFlowPeriodsADay * AIMgr::AIGroupCount();
    FlowRate_Text->SetText(LanguageMgr::GetTranstion(kFlowRate, ToText(flow, "F1")));
}

void Panel_Station::UpdateButtons()
{
    RateUpgade_Btn->SetInteractable(CurrentTown().Gold >= Station::StationPrice());
    NumberUpgrade_Btn->SetInteractable(CurrentTown().Gold >= Station::TrainPrice());
}

// Buying.

void Panel_Station::StationLevelUp()
{
    // The order matters: a maxed station must be turned away before SpendGold takes the payment,
    // and the level goes up only if that succeeded.
    if (Station::IsStationMax() || !Hub().SpendGold(Station::StationPrice()))
        return;
    ++CurrentTown().StationLevel;
    ReportLater(AnalyticsMgr::OnStation_TimesAnalytics, m_MapId);
    m_StationLevelupEffect->PlayAnitiom();
    UpdateRate();
}

void Panel_Station::TrainLevelUp()
{
    if (Station::IsTrainMax() || !Hub().SpendGold(Station::TrainPrice()))
        return;
    ++CurrentTown().TrainLevel;
    ReportLater(AnalyticsMgr::OnStation_CapacityAnalytics, m_MapId);
    m_TrainLevelupEffect->PlayAnitiom();
    UpdateRate();
}

// Guidance.

void Panel_Station::OnGuide()
{
    // The lesson is on the train upgrade; after the purchase the guide leads on to the close
    // button.
    if (TutorialMgr::IsRunning(TutorialSteps::kStation)) {
        MapGuide::EndIfShown();
        m_Guide.Purchase(TutorialSteps::kStation, {NumberUpgrade_Btn}, [this] { m_Guide.LeadOut({Close_Btn}); });
    }
    PointAtQuest();
}

void Panel_Station::PointAtQuest()
{
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.m_QuestType == TutorialMgr::kNoQuest)
        return;
    // Any other quest has nothing to point at here, so opening the panel ends it.
    if (QuestInHand() != TaskType::提升火车站等级 && QuestInHand() != TaskType::提升火车等级)
        return tutorial.EndQuest();

    const Ref<Button> target = QuestInHand() == TaskType::提升火车站等级 ? RateUpgade_Btn : NumberUpgrade_Btn;
    MapGuide::EndIfShown();
    tutorial.HandPoint_UI(target, true);
    // This listener goes into disposables, unlike the ones from OnInit, so showing the panel again
    // does not stack up a second one.
    Listen(target->Clicked, [] { TutorialMgr::Instance().EndQuest(); }).AddTo(disposables);
}

} // namespace Pelcro
