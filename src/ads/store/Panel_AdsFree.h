#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace Pelcro {

// The ad-free pack: the list of its perks, and the button that takes it.
class Panel_AdsFree : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void CreatDetailText();
    void OnCompleted();

    Ref<SceneObject> BG_Obj, Effect_Obj, MoreDetails_Obj, DetailsRoot_Trans, m_PerkLine;
    Ref<ScrollView> Detail_SRect;
    Ref<Button> Confirm_Btn, Close_Btn;

    std::string m_IAPProductId;
    Subscriptions disposable;
};

} // namespace Pelcro
