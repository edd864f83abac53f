#pragma once

#include "foundation/ui/UIBase.h"
#include "tutorial/DialogInfo.h"
#include "tutorial/TutorialMgr.h"

namespace engine {
class Selectable;
}

namespace Pelcro {

// A button or toggle that the player is led to, and what is said about it (a text key; nothing when empty).
struct GuideStop {
    Ref<Selectable> target;
    std::string_view line = {};
    NpcType speaker = NpcType::Skeleton_Dog;
    bool bySide = false;
    int pos = 0;
    bool force = true;
};

// The part of a tutorial step that takes place inside a panel. The panel keeps one, `PanelGuide m_Guide{*this}`, and
// clears it when it hides:
//
//     if (TutorialMgr::IsGuiding(TutorialSteps::kFactory))
//         m_Guide.Purchase(TutorialSteps::kFactory, {UpgradeBtn, kUpgradeLine}, [this] {
//             m_Guide.LeadOut({close_Btn, kCloseLine});
//         });
//
// Each stop first swallows touches for a moment, while the panel settles.
class PanelGuide {
public:
    explicit PanelGuide(UIBase& panel) : m_Panel(panel) {}

    // Has a line said, and acts when the player has read it.
    void Say(DialogInfo line, Action then);

    // Points at a control. Its first tap ends the guide and acts, after the control's own listeners.
    // A control that cannot be tapped (hidden, or not interactable) would be a dead end: `otherwise` runs instead.
    void Point(GuideStop stop, Action onTap = {}, Action otherwise = {});

    // Points at a button that buys something. Its tap completes the step and holds the next one back until the panel
    // hides; `then` follows. If the price is out of reach or there is nothing left to buy, which the button
    // must show by not being usable, the same happens without the tap.
    void Purchase(int step, GuideStop stop, Action then);
    // The same for a purchase that the panel has seen for itself.
    void Complete(int step);

    // Points at the panel's close button. When the panel hides, `onLeaving` runs and a held step is let go.
    void LeadOut(GuideStop stop, Action onLeaving = {});

    // For the panel's OnHide: drops whatever is pending, and ends a guide that this put up.
    void Clear();

    // Subscriptions that end with the panel's part of the step.
    Subscriptions guideDisposables;

private:
    void Settle(Action action);
    void Show(const GuideStop& stop, Action onTap);
    void EndGuide();

    UIBase& m_Panel;
    // What follows the pause that is running. Dropping it leaves the pause to end the click block and no more.
    std::shared_ptr<Action> m_Pending;
    Subscription m_Tap, m_TargetWatch;
    Action m_OnLeaving;
    bool m_Pointing = false;
    bool m_HoldsNextStep = false;
};

} // namespace Pelcro
