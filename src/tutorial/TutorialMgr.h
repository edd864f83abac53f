#pragma once

#include "foundation/Singleton.h"
#include "tutorial/TutorialSteps.h"

#include <memory>

namespace engine {
class Button;
}

namespace Pelcro {

class QuestPointer;
class TutorialScript;

// The state of a new player's first play, which the rest of the game asks about and moves on. What each step shows is
// in TutorialScript. It is also the way to the pointer that shows where a main quest is done (QuestPointer).
class TutorialMgr : public PropertySingleton<TutorialMgr> {
public:
    static constexpr int kNoQuest = -1;

    TutorialMgr();
    ~TutorialMgr() override;

    Observable<int> m_CurrentTutorialStep{-1};
    // A step's guidance is on the screen; popups wait meanwhile.
    Observable<bool> m_OnTutorial{false};
    // A panel guided inside itself, so the next step leaves the player a breath after it closes.
    bool panelShopOpened = false;
    // It is time to show the factory: a shop's stock has run low, or the player has the level for it.
    Observable<bool> m_FactoryCondition{false};
    // The TaskType of the quest being pointed at.
    Observable<int> m_QuestType{kNoQuest};

    // At every town load. It restarts the running step.
    void Init();

    // Gates. IsCanSave: the opening part is over and the game proper has started.
    static bool IsTutorialOn();
    static bool IsCanSave();
    // True when the player is below the level, after telling the player so.
    static bool BtnUnable(int level);
    static bool IsForced(int /*index*/) { return false; }
    static bool CheckLevel() { return true; }

    // Steps, by TutorialSteps. A step is running from its start, and guiding once it has something on the screen.
    static bool IsRunning(int step);
    static bool IsGuiding(int step);
    static Observable<bool>& IsDone(int step) { return CheckStep(TutorialSteps::FlagOf(step)); }
    // Closes the step, if it is the one that runs.
    static void Complete(int step);

    // The same by flag. Without `toPlayerData` the running step closes and leaves no trace in the save.
    static Observable<bool>& CheckStep(int index);
    static void SetStep(int index, bool toPlayerData, bool finished);

    // Saves the game so that it resumes at the running step.
    void Save();
    // End the opening part, and the whole tutorial.
    void SaveEnable();
    void TutorialEnd();

    // The quest pointer. EndQuest is safe at any time.
    void StartQuest(int taskId);
    void EndQuest();
    void OnGrid(Action action);
    // A hand on something in the town or on a panel. With `autoKill` the pointer ends by itself after a while, and on a
    // button it ends with the tap.
    void HandPoint(Target trans, Vec2 offset, bool autoKill);
    void HandPoint_UI(Ref<SceneObject> trans, bool autoKill);
    void HandPoint_UI(Ref<SceneObject> trans, Vec2 scale, bool autoKill);
    void HandPoint_UI(Ref<Button> btn, bool autoKill);
    void ClearHandPoint();
    void ClearHandPointUI();

    // Waits: for the notices (tips, offline earnings, sign-in) to close; for the last step's panel to close.
    Routine WaitForOtherPanelHide(Action action = {});
    Routine WaitForStepSkip(Action action = {});

private:
    void Tutorial();
    Routine BeginStep(int step);
    Routine TutorialTask(int i);

    std::unique_ptr<TutorialScript> m_Script;
    std::unique_ptr<QuestPointer> m_Pointer;
    Subscriptions m_TownWatches;
    Subscriptions m_StepWatch;
};

} // namespace Pelcro
