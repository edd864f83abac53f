#pragma once

#include "engine/core/OrderedMap.h"
#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
class ScrollView;
class Text;
} // namespace engine

namespace Pelcro {

class ActivityItem;
class TipsShow;

// The town's company activities. From its first show on, it also makes the new list at each midnight.
class Panel_Activity : public UIBase {
public:
    // Adds the next few rows that are missing.
    void GenerateList();
    // Makes the day's activities unless they are made, and builds the rows anew.
    void Refresh();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override { m_Guide.Clear(); }
    void OnUpdate() override;

    void OnTimeToMidnight(float seconds);
    void BeginNewDay();
    void ShowHelp() const;
    Ref<Button> FirstAcceptButton() const;
    void TutornNew(Ref<Button> accept_Btn);

    Ref<ActivityItem> m_ActivityItem; // The rows' model.
    Ref<SceneObject> ActivityRoot_Trans;
    Ref<ScrollView> rect;
    Ref<Button> Close_Btn, Help_Btn;
    Ref<Text> RefreshTime_Text;
    Ref<TipsShow> Tips_Obj;
    int astrictNum = 6; // The most rows that are made at a time.

    OrderedMap<int, Ref<ActivityItem>> m_ActivityItemList; // By activity key.
    std::string m_CountDownTitle;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
