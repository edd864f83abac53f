/*
 * Shows a shop's capacity twice: as the row's own figure, with the manager's share included, and
 * in the panel's summary line, where that share stands apart. Both are rewritten when m_Capacity
 * changes, and a raised level animates two of the panel's lines and starts an analytics routine.
 */
#include "panels/shop/sections/Capacity.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "panels/shop/Panel_Shop.h"
#include "shops/ShopTexts.h"
#include "town/GameMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kGain{18, 21};
constexpr TextKey kSummary{18, 27};

} // namespace

REGISTER_COMPONENT(Capacity);

void Capacity::Init(const std::shared_ptr<Shopping::CapacityData>& data)
{
    // Bind clears the old subscriptions, so the watch has to be added after it.
    Bind(data, TutorialSteps::kCapacity);
    Watch(data->m_Capacity, [this, &model = *data] { ShowCapacity(model); }).AddTo(disposables);
}

void Capacity::ShowCapacity(const Shopping::CapacityData& data)
{
    // A capacity of 40 with 5 from the manager gives 35 and a note of ( +5 ), while the row shows
    // 40.
    const float fromManager = data.m_ManagerSkill_Capacity;
    const std::string note = fromManager == 0 ? "" : ShopTexts::Bonus(Format(" ( +{0} )", ToInt(fromManager)));
    Panel().capacity_Text->SetText(LanguageMgr::GetTranstion(kSummary, ToText(data.m_Capacity - fromManager, "F0")) +
                                   note);
    ShowFigure(data.m_Capacity, LanguageMgr::GetTranstion(kGain, ToText(data.m_CapacityRate.Get(), "F0")));
}

void Capacity::OnLevelRaised()
{
    // A fuller shop serves each customer more slowly.
    Panel().OnDoShopTxtAnim(Panel_Shop::Line::Capacity);
    Panel().OnDoShopTxtAnim(Panel_Shop::Line::Service);
    Start(GameMgr::WaitForAnalyticsInit(AnalyticsMgr::OnBuilding_CapacityAnalytics));
}

} // namespace Pelcro
