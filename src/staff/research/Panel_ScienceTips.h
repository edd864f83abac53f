#pragma once

#include "foundation/ui/UIBase.h"
#include "staff/research/Research.h"

#include <array>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// Announces the research that has finished since it last showed, and leads to the research panel.
class Panel_ScienceTips : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    // One column's card.
    struct Slot {
        Ref<SceneObject> card;
        Ref<Text> name, description;
        Ref<Image> icon;
    };

    void OnInit() override;
    void OnShow() override;
    void IsTechShow(int id, const Slot& slot, bool single);
    Routine TimeSpans(Ref<SceneObject> card, float seconds);
    void Dismiss();
    void View();

    List<int> tipsId; // What this show announces, in rising order.
    std::array<Slot, kResearchColumns> m_Slots;
    Ref<Button> see_Btn, Close_Btn;
};

} // namespace Pelcro
