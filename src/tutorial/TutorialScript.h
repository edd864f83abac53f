#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "tutorial/DialogInfo.h"

namespace Pelcro {

class TutorialMgr;

// What each step of the first play shows. A step is one routine, which is dropped wherever it stands when the step
// closes or the town changes. Most steps end by leading the player into a panel, which closes them (see PanelGuide).
class TutorialScript {
public:
    explicit TutorialScript(TutorialMgr& tutorial) : m_Tutorial(tutorial) {}

    // Runs a routine in place of whatever the last step still had going.
    void Run(Routine step);
    void Stop() { tutorialDisposables.Clear(); }

    Routine Step(int step);

private:
    // Before the game starts (TutorialScriptOpening.cpp).
    void TellStory();
    Routine BuildShop();
    Routine FirstCustomer();
    Routine LevelBar();
    Routine SecondCustomer();
    Routine Goods();
    Routine VisitStation();
    Routine Capacity();

    // During play (TutorialScript.cpp).
    Routine StartGame();
    Routine WatchFactoryLevel();
    Routine EnterFactoryGuide();
    Routine Storage();
    Routine Manager();
    Routine ShowRoadSign();
    Routine WelcomeWithGift(int mapId, Dialog welcome, Dialog advice);
    Routine SecondTown();
    Routine ThirdTown();
    Routine Company();

    // Waits for a level, and for the notices that come with it.
    Routine LevelGate(int level);
    // The start of a step's guidance, which blocks taps. TakeOver also gives whatever was moving a moment to settle.
    void BeginGuiding();
    Routine TakeOver();
    // Runs a routine beside the step's own, for as long as the step lasts.
    void Keep(Routine routine);

    TutorialMgr& m_Tutorial;
    Subscriptions tutorialDisposables;
};

} // namespace Pelcro
