#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace engine

namespace Pelcro {

class DailyChest;
class TaskDay_obj;
class UIGatherEffect;

// Today's tasks, the points that they have earned, and the five chests that the points open.
class Panel_TaskDay_l : public UIBase {
public:
    // Brings the rows and the chests up to date, and sorts the list.
    void StartShow();

    // Chests, by index. A tap opens one that is earned, and tells what is in one that is not.
    void OnAwardBtn(int btnNum);
    void AwardBtnShow(int curNum);
    void BtnMoveCon(int i);

    // Flies points from a place on the screen to the total.
    void PlayEffect(Vec2 startPos, Action action);

    void Describe(Fields& fields) override;

private:
    static constexpr float kShakePeriod = 1.5f;

    void OnInit() override;
    void OnPreLoad() override;
    void OnShow() override;
    void OnLateUpdate() override;

    void ShowPoints(int points);
    void ShakeWaitingChests();
    void OpenChest(int index);
    void ToggleDetail(int index);
    void HideDetails();

    Ref<TaskDay_obj> Task_obj; // The rows' model.
    Ref<SceneObject> Grid_Trans;
    Ref<ScrollView> taskRect;
    OrderedMap<int, Ref<TaskDay_obj>> Taskobj; // By task id.

    Ref<Image> barTop_Img;
    Ref<Text> Top_Text;
    List<Ref<DailyChest>> m_Chests;
    Ref<UIGatherEffect> m_Effect;
    Ref<Button> Close_Btn;

    float m_UntilShake = kShakePeriod;
    DateTime m_ShownDay;
};

} // namespace Pelcro
