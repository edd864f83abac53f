/*
 * Keeps the office building's look in step with its state and stock, and opens its panel when
 * picked.
 */
#include "tasks/documents/ToolShop.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/documents/DocumentRules.h"
#include "tasks/documents/Panel_TaskRandom.h"

namespace Pelcro {
namespace {

constexpr const char* kMarkerTemplate = "stationbar";

} // namespace

REGISTER_COMPONENT(ToolShop);

void ToolShop::Describe(Fields& fields)
{
    BIND(fields, ImageBG, objTips, m_UpgradeTipsRoot);
}

void ToolShop::OnStart()
{
    Listen(Player().Level.Changed(), [] { Documents::Add(Documents::Terms().numAdd); });
    Watch(Documents::Office().num, [this] { RefreshLook(); });
}

void ToolShop::RefreshLook()
{
    const TaskRandomState& office = Documents::Office();
    ImageBG->SetActive(!office.isState);
    objTips->SetActive(!office.isState);

    // Level-ups add documents to a locked office too, so the count alone does not mean there is
    // work.
    const bool hasWork = office.isState && office.num > 0;
    // The marker is made when first needed, then only shown and hidden.
    if (hasWork && !m_UpgradeTips)
        m_UpgradeTips =
            Instantiate(AssetMgr::Instance().LoadAsset<Template>(kMarkerTemplate, kMarkerTemplate), m_UpgradeTipsRoot);
    if (m_UpgradeTips)
        m_UpgradeTips->SetActive(hasWork);
}

void ToolShop::OnPick()
{
    const bool isOpen = Documents::Office().isState;
    UIMgr::ShowPanel<Panel_TaskRandom>({.isShopState = isOpen});
    // A locked office gets no refill timer here; Unlock starts it.
    if (isOpen)
        Documents::StartRefilling();
}

} // namespace Pelcro
