#pragma once

#include "foundation/ui/UIBase.h"
#include "tutorial/DialogInfo.h"

namespace Pelcro {

class CircleGuideCtrl;

// Darkens the screen around one control of a panel and points a hand at it. A forced guide stays until its caller ends
// it; any other also ends on a tap in the dark. The tutorial's steps use it through PanelGuide.
class Panel_Guide : public UIBase {
public:
    // How long touches are swallowed before a guide or its dialog appears.
    static constexpr float kSettleSeconds = 0.3f;

    void Init(Target targetImage, bool force);
    // `rotate` turns the hand, in degrees.
    void Init(Target targetImage, float rotate, bool force, bool hasHand);
    void InitDialog(Target targetImage, Dialog dialog, bool guide, bool force, bool bySide, int pos);

    // Also ends the guide's dialog and the quest pointer.
    void EndGuide();
    static void EndIfOpen();

    void Describe(Fields& fields) override;

private:
    void OnHide() override;

    Ref<CircleGuideCtrl> m_CircleGuide;
    Ref<SceneObject> Hand_Skeleton;
    Subscriptions m_Dismissal;
    bool m_Guide = false;
};

} // namespace Pelcro
