/*
 * Subtracts the player's diamonds from the required number and shows the difference, again after
 * each change of the balance. Confirming closes the panel and opens the store on its diamond page.
 */
#include "ads/store/Panel_DiamondConfirm.h"

#include "ads/store/Panel_IAPStore.h"
#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kDiamondsMissing{33, 42};

} // namespace

REGISTER_COMPONENT(Panel_DiamondConfirm);

void Panel_DiamondConfirm::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, DiffValue_Text, Comfirm_Btn, Close_Btn);
}

void Panel_DiamondConfirm::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Close(); });
    Listen(Comfirm_Btn->Clicked, [this] {
        Close();
        UIMgr::ShowPanel<Panel_IAPStore>({.m_TypeDiamond = true});
    });
}

void Panel_DiamondConfirm::OnShow()
{
    // Each show sets up its own watch, so the one from the last show has to go first.
    disposable.Clear();
    Watch(Player().Diamond, [this](int64_t diamonds) {
        // With 50 required and 30 in hand, the text says 20.
        const int64_t missing = mPanelData.m_DiamondReqired - diamonds;
        DiffValue_Text->SetText(LanguageMgr::GetTranstion(kDiamondsMissing, GetLongString(missing)));
    }).AddTo(disposable);
}

} // namespace Pelcro
