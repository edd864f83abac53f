/*
 * Writes the panel's service-time line and renews it when the same shop's capacity changes. The
 * watch first has the service data recalculated, since the time depends on capacity, and then has
 * the line rebuilt.
 */
#include "panels/shop/sections/Service.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "panels/shop/Panel_Shop.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kServiceTime{14, 5};

} // namespace

REGISTER_COMPONENT(Service);

void Service::Init(std::shared_ptr<Shopping::ServiceData> data)
{
    ClearData();
    m_ServiceData = std::move(data);
    Watch(Hub().GetShopById(m_ServiceData->m_ShopId)->m_CapacityData->m_Capacity, [this] {
        m_ServiceData->UpdateData();
        ShowTime();
    }).AddTo(disposables);
}

void Service::ClearData()
{
    ShopSection::ClearData();
    m_ServiceData = nullptr;
}

void Service::ShowTime()
{
    // With 4.0 s alone and 3.5 s in m_TimeSpend the note is (-0.5s). Once the time alone is at or
    // below serviceTimeLimit, (Max) takes its place.
    const float alone = m_ServiceData->notManagerSkill_TimeSpend;
    const float cut = alone - m_ServiceData->m_TimeSpend;
    std::string line = Format("{0}: {1:F1}s", LanguageMgr::GetTranstion(kServiceTime), alone);
    if (alone <= Constants().serviceTimeLimit)
        line += ShopTexts::Bonus("(Max)");
    else if (cut != 0)
        line += ShopTexts::Bonus(Format("(-{0:F1}s)", cut));
    Panel().ServiceDetail_Text->SetText(line);
}

} // namespace Pelcro
