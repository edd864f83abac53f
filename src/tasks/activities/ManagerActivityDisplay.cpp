/*
 * Mirrors one of the hub's temporary staffing slots and lets a tap empty it. Init watches the
 * manager id in the slot, so ShowManager redraws the place whether the change came from here or
 * from the drawer. OnTap therefore writes only to the hub and the panel; on an empty place it
 * opens the drawer instead.
 */
#include "tasks/activities/ManagerActivityDisplay.h"

#include "data/Staffing.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ChangeImageByStatus.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "tasks/activities/Panel_ActivityDetail.h"
#include "town/DataMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(ManagerActivityDisplay);

void ManagerActivityDisplay::Describe(Fields& fields)
{
    BIND(fields, ManagerIcon_Img, ManagerAnim_Obj);
    fields.Bind("StarRoot_Trans", m_RankIcons);
}

void ManagerActivityDisplay::Init(int index)
{
    m_TempIndex = index;
    Watch(Hub().m_ManagerTempDic.At(index).m_ManagerId, [this](int managerId) { ShowManager(managerId); });
    Listen(Get<Button>()->Clicked, [this] { OnTap(); });
}

void ManagerActivityDisplay::OnStart()
{
    if (GetManagersNum() == 0)
        UIMgr::ShowPanel<Panel_JobsNpc_l>();
}

void ManagerActivityDisplay::ShowManager(int managerId)
{
    m_ManagerId = managerId;
    const bool empty = managerId == kNoId;
    ManagerAnim_Obj->SetActive(empty);
    ManagerIcon_Img->SetActive(!empty);
    if (empty)
        return ShowRank(Hub().m_ManagerTempDic.At(m_TempIndex).m_Rank, false);
    ManagerIcon_Img->SetSprite(SpriteMgr::GetManagerSpriteById(managerId));
    ShowRank(GetManagerData(managerId)->m_IsStudyNum, true);
}

void ManagerActivityDisplay::ShowRank(int rank, bool actived) const
{
    int place = 0;
    for (const Ref<ChangeImageByStatus>& star : m_RankIcons) {
        star->m_IsOn = actived;
        // Places count from 0, so a rank of 3 shows the stars 0, 1 and 2 and hides the rest.
        star->SetActive(place++ < rank);
    }
}

int ManagerActivityDisplay::GetManagersNum()
{
    return CountIdleManagers();
}

void ManagerActivityDisplay::OnTap() const
{
    Panel_ActivityDetail& panel = *Object().GetInParent<Panel_ActivityDetail>();
    if (m_ManagerId == kNoId) {
        panel.ShowSelectPanel(true);
        // The index counts from 0: with two idle managers the places 0 and 1 can be filled, and a
        // tap on place 2 also opens Panel_JobsNpc_l.
        if (m_TempIndex >= GetManagersNum())
            UIMgr::ShowPanel<Panel_JobsNpc_l>();
        return;
    }
    // Comes before the slot is emptied, since the watch on the slot sets m_ManagerId to kNoId.
    panel.SetManagerSelectDisplay(m_ManagerId, false);
    Hub().SetManagerTempDic(m_TempIndex, kNoId);
    --panel.m_CurrentManagerCount;
}

} // namespace Pelcro
