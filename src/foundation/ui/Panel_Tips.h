#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_TipsData {};

// A notice with a button to confirm it, and optionally a price and a way to decline.
class Panel_Tips : public PanelWith<Panel_TipsData> {
public:
    enum class CostType { Gold = 1, Diamond, Research };

    void Init(std::string title, std::string detail, Action confirm = {});
    void Init(std::string title, std::string detail, CostType costType, int cost, Action confirm);
    void Confirm();

    Action ConfirmAction;
    Action CancelAction;

    // The tutorial hears of each show, and guides the player to the button. Its subscriptions end with the show.
    static inline Signal<Ref<Panel_Tips>> Shown;
    Subscriptions guideDisposables;
    Ref<Button> Confirm_Btn;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override { Shown.Emit(this); }
    void OnHide() override { guideDisposables.Clear(); }
    void Cancel();

    Ref<Text> Title_Text, Detail_Text, Cost_Text;
    Ref<SceneObject> Cost_Obj;
    Ref<Image> Gold_Img, Diamond_Img, Research_Img;
    Ref<Button> Close_Btn;
};

} // namespace Pelcro
