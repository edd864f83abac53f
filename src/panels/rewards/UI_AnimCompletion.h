#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

#include <deque>

namespace engine {
class Image;
}

namespace Pelcro {

struct UI_AnimCompletionData {
    BigInt numValue;
    ExpType expType = ExpType::exp;
    Action action = {}; // Runs right after the credit.
};

// Flies rewards to their counters, one after another, and credits each as it lands. The panel itself is invisible: it
// keeps touches back until the flight is under way, and waiting popups until the last one has landed.
//
//     UI_AnimCompletion::Give({reward, ExpType::gold, [] { UIMgr::ShowPanel<Panel_MainQuest>(); }});
class UI_AnimCompletion : public UIBase {
public:
    // The reward is credited exactly once, whatever becomes of its giver, this panel or the town.
    static void Give(UI_AnimCompletionData reward);
    // Credits all that is on its way and forgets its flights, which a status bar that was hidden has lost.
    static void CutShort();
    // Experience flies slowly, so the player may go on tapping meanwhile.
    static void LetTouchesThrough();

    void Describe(Fields& fields) override;

private:
    struct Flight {
        BigInt amount;
        ExpType kind;
        Action pay;
    };

    static constexpr float kHeadStart = 1;

    void OnShow() override { timer = kHeadStart; }
    void OnUpdate() override;
    void FlyNext();
    void Land();

    int CloseTime = 5;
    float timer = kHeadStart;
    std::deque<Flight> m_Flights; // The first is in the air.
    Subscription m_Landing;
    Ref<Image> Block_Img;
};

} // namespace Pelcro
