#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
}

namespace Pelcro {

class CircleGuideCtrl;
class ScreenToWorldMgr;

// Darkens the town around one building and puts a button on it. A forced guide can be left only by that button.
class MapGuide : public Component {
public:
    // The target is the building's GuidePos: any object whose rectangle covers the building.
    void Init(Target targetImage, Action action, bool force);
    void EndGuide();
    // Ends the current town's guide, if there is a town and its guide is showing.
    static void EndIfShown();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<CircleGuideCtrl> m_CircleGuide;
    Ref<Button> m_CenterBtn;
    Ref<ScreenToWorldMgr> m_Labels;
    Action ClickAction;
    Subscriptions m_ThisGuide;
};

} // namespace Pelcro
