/*
 * Runs a timed sequence on each show: the title is typed, the goods appear and animate, an effect
 * follows after half a second, and the panel closes a second later. The close button does nothing
 * until the sequence is through.
 */
#include "ads/videos/Panel_AdSupplySucceed.h"

#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/effects/TextTyper.h"

namespace Pelcro {
namespace {

constexpr TextKey kShelvesAreFull{2, 33};

} // namespace

REGISTER_COMPONENT(Panel_AdSupplySucceed);

void Panel_AdSupplySucceed::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Typer, Title_Text, m_Goods, Close_Btn);
}

void Panel_AdSupplySucceed::OnInit()
{
    m_Typer->m_Content = LanguageMgr::GetTranstion(kShelvesAreFull);
    Listen(Close_Btn->Clicked, [this] {
        if (m_CanClose)
            Close();
    });
}

void Panel_AdSupplySucceed::OnShow()
{
    // The panel is reused, so what the last run left visible is reset first.
    m_Goods->SetActive(false);
    m_CanClose = false;
    Title_Text->SetText({});
    // Started before the routine, which takes a typer that is not playing for one that has
    // finished.
    m_Typer->Play();
    Start(WaitForTyperFinished());
}

Routine Panel_AdSupplySucceed::WaitForTyperFinished()
{
    co_await Until([this] { return !m_Typer->isPlay; });
    m_Goods->SetActive(true);
    m_Goods->SetAnimation(0, "animation", false);
    co_await Seconds(0.5f);
    EffectMgr::Instance().AdSupplyExplode();
    co_await Seconds(1);
    m_CanClose = true;
    Close();
}

} // namespace Pelcro
