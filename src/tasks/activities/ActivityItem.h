#pragma once

#include "data/save/ActivityData.h"
#include "engine/scene/Component.h"
#include "tasks/activities/ActivityReward.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// One row of the list of company activities. It is also what finds that a running activity is done.
class ActivityItem : public Component {
public:
    Ref<Button> Accept_Btn;

    // Binds it to the current town's activity of that key.
    void Init(int index);
    // Shows who is at work on it; a claimed one sinks to the end of the list.
    void InitView() const;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowStatus();
    void ShowBuff() const;
    void ShowCountdown(DateTime now, DateTime end);

    int Stars() const;
    void Accept() const;
    void Claim();
    void ClearManagerStatus() const;

    std::vector<Ref<SceneObject>> m_ManagerObjList;
    std::vector<Ref<Image>> m_ManagerIconList;
    Ref<Text> ActivityName_Text, Need_Text, ActivityTimeValue_Text, RewardValue_Text, RewardBuff_Text, Cooldown_Text;
    Ref<SceneObject> ActivityTime_Obj, RewardBuff_Obj, Cooldown_Obj, Finished_Obj, ActivityManagerList_Obj;
    Ref<Image> RewardGetIcon_Img, Cooldown_Img;
    Ref<Button> Reward_Btn;
    RewardIcons m_RewardIcons;

    std::shared_ptr<ActivityData> m_Data;
    int m_Index = kNoId;
    int64_t m_SecondsShown = -1;
};

} // namespace Pelcro
