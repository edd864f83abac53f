/*
 * Opens the list of activities on a tap and decides on a repeating timer whether the building
 * wears its notice. The notice object is made at its first use and kept in m_UpgradeTips, so later
 * checks only switch it on or off.
 */
#include "tasks/activities/ActivityShop.h"

#include "data/Staffing.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/activities/Panel_Activity.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kName{17, 1};
constexpr const char* kNoticeTemplate = "stationbar";
constexpr float kNoticePeriod = 5;

bool CanStartOrClaim(const ActivityData& activity)
{
    // Of the states other than Open, only Done earns the notice, because its reward waits to be
    // collected.
    if (activity.m_Status != ActivityStatus::Open)
        return activity.m_Status == ActivityStatus::Done;
    // An open activity needs both its gold and enough idle managers: with two idle, one that asks
    // for three gives no notice.
    return Hub().UseGold(activity.GetUseGold(), false) &&
           ActivityShop::ActivityNpcNum() >= activity.Row().managersCount;
}

} // namespace

REGISTER_COMPONENT(ActivityShop);

void ActivityShop::Describe(Fields& fields)
{
    BIND(fields, Title_Text, m_UpgradeTipsRoot, m_GuidePos);
}

void ActivityShop::OnStart()
{
    UpgradeTips().SetActive(true);
    Title_Text->SetText(LanguageMgr::GetTranstion(kName));
    // The first check comes after five seconds, so the notice switched on above stays until then.
    Repeat(kNoticePeriod, kNoticePeriod, [this] { ActivityTips(); });
}

void ActivityShop::OnPick()
{
    UIMgr::ShowPanel<Panel_Activity>();
}

// A town without a list has yet to be shown its first.
void ActivityShop::ActivityTips()
{
    const auto& activities = CurrentTown().Activitys;
    UpgradeTips().SetActive(activities.Empty() || std::ranges::any_of(activities, [](const auto& entry) {
                                return CanStartOrClaim(*entry.second);
                            }));
}

int ActivityShop::ActivityNpcNum()
{
    return CountIdleManagers();
}

SceneObject& ActivityShop::UpgradeTips()
{
    if (!m_UpgradeTips)
        m_UpgradeTips =
            Instantiate(AssetMgr::Instance().LoadAsset<Template>(kNoticeTemplate, kNoticeTemplate), m_UpgradeTipsRoot);
    return *m_UpgradeTips;
}

} // namespace Pelcro
