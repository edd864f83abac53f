#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/core/List.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Text;
}

namespace Pelcro {

// The popup that pops "+" and an amount, credits it, and closes itself. Several rewards may run on it at once.
//
//     UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::diamond, 5);
class IsAwardShow : public UIBase {
public:
    // Experience is handed on to UI_AnimCompletion, and only by the first form.
    void MySHow(ExpType type, int awardNum);
    void MySHow(ExpType type, const BigInt& awardNum);
    // Only shows the goods: the shop has them already.
    void MySHow_Goods(int shopid, List<int> goodsid, int awardNum);
    void OnAwardConBtn();

    void Describe(Fields& fields) override;

private:
    struct Pace {
        float growSeconds;
        float holdSeconds;
    };
    static constexpr Pace kBrisk{0.3f, 0.8f};
    static constexpr Pace kSlow{0.4f, 1.2f};

    void Award(ExpType type, const BigInt& amount, Pace pace);
    void Pop(int icon, const BigInt& amount, Pace pace, Action atFullSize);

    Ref<Text> Num_Text;
    std::vector<Ref<SceneObject>> m_Icons; // By ExpType; goods take the place of experience.
};

} // namespace Pelcro
