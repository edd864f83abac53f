#pragma once

#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class PlotPreview;

// Offers the shop of a plot that is ready to build on.
class Panel_BuildConfirm_l : public UIBase {
public:
    // After the show.
    void InfoConfirm(int shopId);
    Ref<Button> GetBuildBtn() const { return Build_Btn; }

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    Ref<PlotPreview> m_Preview;
    Ref<Text> PriceValue_Text;
    Ref<Button> Build_Btn, Close_Btn;

    int m_ShopId = 0;
    Subscriptions disposables;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
