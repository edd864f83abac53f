/*
 * Offers one manager for the staffing slots and toggles the choice on a tap, keeping the hub's
 * slots, the panel's count and this tile's check mark in step.
 */
#include "tasks/activities/ManagerActivitySelect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/assets/SpriteMgr.h"
#include "tasks/activities/Panel_ActivityDetail.h"
#include "town/DataMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(ManagerActivitySelect);

void ManagerActivitySelect::Describe(Fields& fields)
{
    BIND(fields, ManagerIcon_Img, Checked_Obj, StarRoot_Trans);
}

void ManagerActivitySelect::Init(int managerId)
{
    m_ManagerId = managerId;
    ManagerIcon_Img->SetSprite(SpriteMgr::GetManagerSpriteById(managerId));
    const int stars = GetManagerData(managerId)->m_IsStudyNum;
    for (int mark = 0; mark < StarRoot_Trans->ChildCount(); ++mark)
        StarRoot_Trans->Child(mark).SetActive(mark < stars);
    Watch(m_Selected, [this](bool selected) { Checked_Obj->SetActive(selected); });
    Listen(Get<Button>()->Clicked, [this] { OnTap(); });
}

void ManagerActivitySelect::OnTap()
{
    DataMgr& hub = Hub();
    Observable<int>& count = Object().GetInParent<Panel_ActivityDetail>()->m_CurrentManagerCount;
    // The hub, not m_Selected, tells whether the manager holds a slot. Slot 0 is a real one, hence
    // the test for 0 or more.
    if (const int held = hub.GetManagerCurrentIndexFromTempDic(m_ManagerId); held >= 0) {
        hub.SetManagerTempDic(held, kNoId);
        --count;
        m_Selected = false;
    } else if (hub.SetManagerTempDic(hub.GetManagerFreeIndexFormTempDic(m_ManagerId), m_ManagerId)) {
        // Reached only when the hub has accepted the manager; otherwise the count and the check
        // mark stay as they were.
        ++count;
        m_Selected = true;
    }
}

} // namespace Pelcro
