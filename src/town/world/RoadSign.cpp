/*
 * Runs the sign at the end of the road, which tells how close the next town is. Init looks up that
 * town's title, level and price, picks a first state and then watches m_ActiveState, whose changes
 * Enter turns into what is shown. From Plain the sign goes to Locked when the last plot is far
 * enough along, and ShowProgress opens it once the level is reached. The hints run beside these
 * states: one follows the player's level and the next town's status, the other the town's gold.
 */
#include "town/world/RoadSign.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Map_l.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kEndOfTheLine{19, 26};

constexpr float kFillSeconds = 0.2f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.125f;

// Null beyond the last town.
const Map_Property* FindTownRow(int mapId)
{
    const auto row = std::ranges::find(Map_Data::MapDataArray, mapId, &Map_Property::id);
    return row == Map_Data::MapDataArray.end() ? nullptr : &*row;
}

bool HasItsSmiles(LandState plot)
{
    // Relies on the order of LandState: ReadyToBuild and every state after it count.
    return plot >= LandState::ReadyToBuild;
}

} // namespace

REGISTER_COMPONENT(RoadSign);

void RoadSign::Describe(Fields& fields)
{
    BIND(fields, LockRoot, m_LockSliderImg, m_LockSmileText, m_UnlockRoot, Title_Text, m_EnterPos);
    BIND(fields, m_SmileEffectRoot, smileOffset);
    BIND(fields, m_GuideTipsTemplate, m_GuideTipsRoot, m_UpgradeTipsRoot, m_UpgradeTipsRoot_Obj);
}

void RoadSign::Init()
{
    lastShopIndex = CurrentTown().Shops.Count() - 1;
    // The next town's row decides whether there is a price, but the price itself stands in the
    // current town's row. Otherwise m_NextTownPrice stays empty and OnUpdate keeps its hint
    // hidden.
    if (const Map_Property* next = FindTownRow(GetCurrentMapId() + 1); next && next->IsAvailable())
        m_NextTownPrice = CurrentMapRow().LockedGold;

    const int nextMap = Player().MapIndex + 1;
    const Map_Property* next = FindTownRow(nextMap);
    // With no next town the limit is 0, which any level from 0 up meets, so the sign does not stay
    // locked.
    m_UnlockLevel = next ? next->levelLimit : 0;
    Title_Text->SetText(next ? LanguageMgr::GetTranstion(next->mapName) : LanguageMgr::GetTranstion(kEndOfTheLine));
    // The hint reads the next town's saved data, so it is set up only if the player has an entry
    // for it.
    if (nextMap < Player().MapDatas.Count())
        HintAtNextTown(nextMap);

    // Chosen before the watch below is set. If the last plot is not ready, the state stays Plain.
    if (HasItsSmiles(Hub().GetShopDataByIndex(lastShopIndex)->m_LandState))
        m_ActiveState = Player().Level < m_UnlockLevel ? RoadSignState::Locked : RoadSignState::Open;
    Watch(m_ActiveState, [this](RoadSignState state) { Enter(state); });
}

void RoadSign::HintAtNextTown(int nextMap)
{
    // Needs both a locked town and a high enough level, and either can change first, so both are
    // watched.
    const auto update = [this, nextMap] {
        const bool isLocked = GetMapdataById(nextMap)->Status == TownStatus::Locked;
        UpgradeTips().SetActive(isLocked && Player().Level >= m_UnlockLevel);
    };
    Watch(Player().Level, update);
    Watch(GetMapdataById(nextMap)->Status, update);
}

void RoadSign::Enter(RoadSignState state)
{
    LockRoot->SetActive(state == RoadSignState::Locked);
    switch (state) {
    case RoadSignState::Plain:
        // Goes to Locked whatever the player's level; if that is already enough, ShowProgress
        // moves on to Open.
        WatchUntil(Hub().GetShopDataByIndex(lastShopIndex)->m_LandState, HasItsSmiles,
                   [this] { m_ActiveState = RoadSignState::Locked; });
        break;
    case RoadSignState::Locked: Watch(Player().Level, [this](int level) { ShowProgress(level); }); break;
    case RoadSignState::Open: SetActive(true); break;
    }
}

void RoadSign::ShowProgress(int level)
{
    // A limit of 0 would divide by zero. Otherwise level 6 of 8 fills the bar to 0.75.
    if (m_UnlockLevel != 0)
        TweenFill(m_LockSliderImg, static_cast<float>(level) / static_cast<float>(m_UnlockLevel), kFillSeconds);
    m_LockSmileText->SetText(Format("LV:{0}/{1}", level, m_UnlockLevel));
    if (level >= m_UnlockLevel)
        m_ActiveState = RoadSignState::Open;
}

void RoadSign::OnUpdate()
{
    // Checked on each update, so the hint also goes away when the gold is spent.
    m_UpgradeTipsRoot_Obj->SetActive(m_NextTownPrice && CurrentTown().Gold >= *m_NextTownPrice);
}

void RoadSign::OnPick()
{
    UIMgr::ShowPanel<Panel_Map_l>({.m_Unlock = false});
}

void RoadSign::SmileIncreaseEffect(int exp)
{
    // Smile and frown share this callback, so either makes the sign bump. An `exp` of 0 counts as
    // a smile.
    const Action bump = Guarded([this] { PlayAnim(); });
    if (exp < 0)
        EffectMgr::Instance().SmileDecreaseEffect(m_SmileEffectRoot, smileOffset, m_EnterPos, bump);
    else
        EffectMgr::Instance().SmileIncreaseEffect(m_SmileEffectRoot, smileOffset, m_EnterPos, bump);
}

void RoadSign::PlayAnim()
{
    // Bumps in quick succession replace one another, and the last one still ends at scale 1.
    KillTweens(m_UnlockRoot);
    TweenScale(m_UnlockRoot, kBumpScale, kBumpSeconds).Next(TweenScale(m_UnlockRoot, 1, kBumpSeconds));
}

void RoadSign::ShowTips(float time)
{
    GuideTips().SetActive(true);
    After(time, [this] { GuideTips().SetActive(false); });
}

SceneObject& RoadSign::GuideTips()
{
    if (!m_GuideTips)
        m_GuideTips = Instantiate(m_GuideTipsTemplate, m_GuideTipsRoot);
    return *m_GuideTips;
}

SceneObject& RoadSign::UpgradeTips()
{
    if (!m_UpgradeTips) {
        // The template is loaded on the first call only; later calls return the same hint, and the
        // caller decides whether it shows.
        const TemplatePtr hint = AssetMgr::Instance().LoadAsset<Template>("stationbar", "stationbar");
        m_UpgradeTips = Instantiate(hint, m_UpgradeTipsRoot, Activation::Held);
    }
    return *m_UpgradeTips;
}

} // namespace Pelcro
