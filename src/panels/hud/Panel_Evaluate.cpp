/*
 * Fills in the request text once and wires the two buttons. Both close the panel; confirming first
 * opens the store page, unless the stored address is empty.
 */
#include "panels/hud/Panel_Evaluate.h"

#include "engine/core/Strings.h"
#include "engine/platform/Network.h"
#include "engine/platform/UserSettings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kRequest{29, 9};

} // namespace

REGISTER_COMPONENT(Panel_Evaluate);

void Panel_Evaluate::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Detail_Text, Confirm_Btn, Close_Btn);
}

void Panel_Evaluate::OnInit()
{
    // Line breaks arrive in the translation as a backslash and an n, and become real ones here.
    Detail_Text->SetText(ReplaceAll(LanguageMgr::GetTranstion(kRequest), "\\n", "\n"));
    Listen(Confirm_Btn->Clicked, [this] {
        if (const std::string address = UserSettings::Get(UserSettings::kStoreAddress); !address.empty())
            Network::OpenWebPage(address);
        Close();
    });
    Listen(Close_Btn->Clicked, [this] { Close(); });
}

} // namespace Pelcro
