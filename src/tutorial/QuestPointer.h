#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
}

namespace Pelcro {

class IPick;
class TutorialMgr;
namespace Shopping {
class Shop;
}

// Shows where a main quest is done: it takes the camera to the building, and then puts a hand on the button in its
// panel. The player may leave it at any time. The game reaches it through TutorialMgr.
class QuestPointer {
public:
    explicit QuestPointer(TutorialMgr& tutorial) : m_Tutorial(tutorial) {}

    void Start(int taskId);
    void End();

    // The hands. With `autoKill` the whole pointer ends a few seconds later.
    void PointInTown(Target target, bool autoKill);
    void PointOnPanel(Target target, bool autoKill);
    void PointAtButton(Button& button, bool autoKill);
    void ClearTownHand();
    void ClearPanelHand();

    // Points at the button that opens the menu's grid, and acts once the grid is open.
    void OnGrid(Action action);

private:
    using ButtonFinder = Ref<Button> (*)();

    void ShowTarget(TaskType type);
    void GuideTo(IPick& building, Target sight, Target guidePos, Action opened = {});
    // `findButton` gives the button to point at once the shop's panel is open.
    void GuideToShop(Ref<Shopping::Shop> shop, ButtonFinder findButton = nullptr);
    void GuideToStation(bool hasNextLevel);
    void GuideToFactory(bool hasNextLevel);
    void GuideToMenuButton(Ref<Button> whenGridIsOpen, Ref<Button> afterOpening);
    void GuideToButton(Button& button);
    void EndInAWhile(bool autoKill);

    TutorialMgr& m_Tutorial;
    Subscriptions questDisposables;
    Subscription m_GuidedTap;
    Ref<SceneObject> m_UpgradeTip, m_UpgradeTipUI;
};

} // namespace Pelcro
