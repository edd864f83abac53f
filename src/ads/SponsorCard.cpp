/*
 * Shows a poster with a countdown and tells the caller how it ended. Present makes the card and
 * hands it the callback. OnUpdate closes it with true when the time is up, the close button with
 * false.
 */
#include "ads/SponsorCard.h"

#include "data/Player.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Numbers.h"
#include "engine/platform/services/SponsorNetwork.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIPanelManager.h"

namespace Pelcro {
namespace {

constexpr const char* kTemplate = "sponsorcard";

} // namespace

REGISTER_COMPONENT(SponsorCard);

void SponsorCard::Describe(Fields& fields)
{
    BIND(fields, Towns, Countdown_Img, Countdown_Text, Close_Btn);
}

void SponsorCard::Present(Closed closed)
{
    const auto model = AssetMgr::Instance().LoadAsset<Template>(kTemplate, kTemplate);
    Instantiate(model, UIPanelManager::Instance().Object()).Get<SponsorCard>()->m_Closed = std::move(closed);
}

void SponsorCard::OnCreate()
{
    m_EndTime = World::Time() + SponsorNetwork::kCardSeconds;
    Listen(Close_Btn->Clicked, [this] { Close(false); });
    ShowNextSponsor();
    OnUpdate();
}

void SponsorCard::ShowNextSponsor()
{
    const SceneObject& sponsors = *At(Towns, GetCurrentMapId());
    // The counter is static, so it carries on from card to card: with three posters, counts 0 to 3
    // pick 0, 1, 2, 0. The town needs at least one poster.
    sponsors.Child(m_TimesShown++ % sponsors.ChildCount()).SetActive(true);
}

void SponsorCard::OnUpdate()
{
    if (World::HasReached(m_EndTime))
        return Close(true);
    const double left = m_EndTime - World::Time();
    Countdown_Img->SetFillAmount(static_cast<float>(left) / SponsorNetwork::kCardSeconds);
    // Rounds up, so 2.1 seconds left reads as 3.
    Countdown_Text->SetText(std::to_string(CeilToInt(static_cast<float>(left))));
}

void SponsorCard::Close(bool watched)
{
    SetActive(false);
    Object().Destroy();
    // Emptying the callback first means that it is called at most once.
    if (const Closed closed = std::exchange(m_Closed, nullptr))
        closed(watched);
}

} // namespace Pelcro
