#pragma once

#include "data/save/Record.h"

namespace Pelcro {

enum class DocumentState { Offered, Accepted };

// A town's document office.
struct TaskRandomState {
    bool isState = false; // Built.
    Observable<int> shopLv{51};
    int CD = 0;
    Observable<int> num{0}; // Documents waiting.
    // Accepted while no document is left and the last one's cost is paid.
    Observable<DocumentState> curTaskState{DocumentState::Offered};

    TaskRandomState();

    FIELD_LIST(TaskRandomState, isState, shopLv, CD, num, curTaskState)
};

// One document task: a cost in one currency, for rewards in others.
struct TaskRandomData {
    int Id = 0;
    eToolType ExpendTaskType{};
    OrderedMap<eToolType, std::string> AwardTyepNum; // Each reward's base amount, as a number's text.
    float m_AwardNum = 0;
    float m_Expend = 0; // The cost, a whole number.
    DocumentState curState = DocumentState::Offered;
    int awardTyepIn = 0; // The reward tier. Tier 0 gives nothing.

    // Draws a task from a TaskRandom row, priced by the player's present level and income.
    TaskRandomData() = default;
    explicit TaskRandomData(int id);

    // The draws: the cost's currency, the reward tier and one reward's currency. A failed draw gives -1, or tier 0.
    static int GetExpendTaskType(int id);
    static int GetShowAwardType(int id);
    static int GetTaskAwardTyep(int id);

    FIELD_LIST(TaskRandomData, Id, ExpendTaskType, AwardTyepNum, m_AwardNum, m_Expend, curState, awardTyepIn)
};

// Draws a number from `lowest` to the weights' total, and gives the first index whose running sum reaches it, or -1.
int DrawByWeight(const List<float>& weights, float lowest);

} // namespace Pelcro
