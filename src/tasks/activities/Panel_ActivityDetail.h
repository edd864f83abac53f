#pragma once

#include "engine/core/OrderedMap.h"
#include "tasks/activities/ActivityReward.h"
#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct ActivityData;
class ManagerActivityDisplay;
class ManagerActivitySelect;

// Staffing one company activity: a slot for each manager it needs, a drawer of those who are free, and the start.
//
//     UIMgr::ShowPanel<Panel_ActivityDetail>()->Init(activityKey);
class Panel_ActivityDetail : public UIBase {
public:
    // The slots that are filled. Slots and toggles keep it up to date.
    Observable<int> m_CurrentManagerCount{0};

    void Init(int index);
    void StartActivity() const;

    // The drawer, and the tick on a manager in it.
    void ShowSelectPanel(bool isOn) const;
    void SetManagerSelectDisplay(int managerId, bool isOn) const;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    const ActivityData& Activity() const;
    void MakeSlots();
    void MakeToggles();
    void OnStaffChanged(int count);
    void ShowReward(int stars) const;
    void Confirm();

    // The tutorial's last stops: a slot, a manager, the start.
    void TutornNew(Ref<Button> accept_Btn);
    void TutornNew2();
    void TutornNew3();

    Ref<ManagerActivityDisplay> m_DisplayObj; // The models of the slots and of the toggles.
    Ref<ManagerActivitySelect> m_SelectObj;
    Ref<SceneObject> ManagerRoot_Trans, MangerSlelectRoot_Trans, RewardBuff_Obj, Buff_Obj;
    Ref<Text> Title_Text, Detail_Text, RewardValue_Text, RewardBuff_Text, BuffValue_Text;
    Ref<Text> NeedValue_Text, needGold_Text, diamond_Text;
    Ref<Button> Close_Btn, Confirm_Btn, Go_Btn;
    Ref<Animator> BG_Anim;
    RewardIcons m_RewardIcons;

    int m_ActivityIndex = kNoId;
    int m_MaxCount = 0;
    float useGold = 0;
    OrderedMap<int, Ref<ManagerActivitySelect>> m_ManagerSelectDic; // By manager id.
    Ref<Button> btn, btnNew2;                                       // The first slot and the first toggle.
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
