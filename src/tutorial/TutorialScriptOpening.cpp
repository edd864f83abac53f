/*
 * Plays the start of the tutorial as routines: a story, the building of the first shop, two staged
 * customers, and speeches that send the player to the shop and the station. Both customers go
 * through the same helpers, which bring one in, follow it with the camera and let it speak. A
 * customer can leave while a routine waits, so its presence is tested again afterwards. BuildShop,
 * FirstCustomer, LevelBar and SecondCustomer record their own end, while Goods, VisitStation and
 * Capacity finish by leading to a building and record nothing here.
 */
#include "tutorial/TutorialScript.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Status.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIHitpoint.h"
#include "shops/customers/AIMgr.h"
#include "shops/station/Station.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/DataMgr.h"
#include "tutorial/Panel_Opening.h"
#include "tutorial/Stagecraft.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {

using namespace Stagecraft;
using namespace TutorialSteps;

namespace {

constexpr NpcType kBiscuit = NpcType::Skeleton_Dog;

// Entries of text table 1.
constexpr int kStoryFirstLine = 30;
constexpr int kStoryLastLine = 32;

constexpr std::string_view kFirstCustomerArrives = "1#35";
constexpr std::string_view kFirstCustomerIsHappy = "1#39";
constexpr std::string_view kAboutExperience = "1#36";
constexpr std::string_view kAboutLevels = "1#37";
constexpr std::string_view kAnotherCustomer = "1#46";
constexpr std::string_view kSecondCustomerArrives = "1#43";
constexpr std::string_view kSecondCustomerWantsMore = "1#44";
constexpr std::string_view kAboutGoods = "1#38";
constexpr std::string_view kAboutStation = "1#41";
constexpr std::string_view kAboutCapacity = "1#58";

constexpr float kBeat = 1;
constexpr float kGlance = 0.3f;
constexpr float kBeforeSecondCustomer = 0.2f;
constexpr float kHandFromAbove = 180;
constexpr int kFirstExperience = 1;

// Whether a customer is still in the town: one that has left waits in the pool.
bool IsInTown(const Ref<AI>& customer)
{
    // The last test lets callers use HitPoint() straight away. The answer holds only until the
    // next co_await.
    return customer && customer->IsActive() && customer->HitPoint();
}

// Has a customer come in from the station, with the camera following. There is none if the pool gives none.
Ref<AI> SendCustomer(int kind, std::string_view greeting)
{
    const Ref<AI> customer = GameMgr::GetCurrentAIMgr()->GenerateAi(kind);
    if (IsInTown(customer)) {
        FocusOn(customer);
        customer->HitPoint()->ShowDialog(LanguageMgr::GetTranstion(greeting), true);
    }
    // Returned even when it is not in the town, so callers must ask IsInTown before they use it.
    return customer;
}

// Follows a customer until the purse is down to a share of what it held, and then lets it give its verdict.
Routine WatchShopping(Ref<AI> customer, bool (*hasShopped)(float purseLeft), std::string_view verdict)
{
    // Leaving also ends the wait, or a customer that goes with money left would hold up the step
    // for good. The share runs down from 1: at 0.5 the second customer's test (below 1) passes,
    // while the first's (0 or less) does not.
    co_await Until([&] { return !IsInTown(customer) || hasShopped(customer->HitPoint()->m_Hp); });
    co_await Seconds(kGlance);
    // Comes before the test, so that the camera is released even if the customer has gone.
    ClearFocus();
    if (!IsInTown(customer))
        co_return;
    customer->HitPoint()->ShowDialog(LanguageMgr::GetTranstion(verdict), true);
    co_await Seconds(Constants().aiDialogDisableTime);
    if (IsInTown(customer))
        customer->HitPoint()->HideDialog();
    co_await Seconds(kBeat);
}

Routine FlyExperience(Vec2 from)
{
    // Shared with the effect, which may still be flying when the step is dropped and this
    // routine's own variables are gone.
    const auto landed = std::make_shared<bool>(false);
    UIMgr::GetUI<Panel_Status>()->PlayEffect(
        from, kFirstExperience, [landed] { *landed = true; }, ExpType::exp);
    co_await Until([&landed] { return *landed; });
}

} // namespace

void TutorialScript::TellStory()
{
    UIMgr::ShowPanel<Panel_Comic>()->Init(
        Panel_Comic::kOpening, [] { UIMgr::ShowPanel<Panel_Opening>()->Init(kStoryFirstLine, kStoryLastLine); });
}

Routine TutorialScript::BuildShop()
{
    m_Tutorial.m_OnTutorial = true;
    const Ref<Shop> shop = FirstShop();
    // The guide runs beside this routine, and the loop below watches the shop itself. The step
    // therefore ends when the shop opens, however the guide fares. A shop that is already open
    // gets no guide and completes the step at once.
    if (!shop->IsOpen())
        Keep(LeadToFirstShop());
    while (!shop->IsOpen())
        co_await NextFrame();
    TutorialMgr::Complete(kBuildShop);
    m_Tutorial.Save();
}

Routine TutorialScript::FirstCustomer()
{
    // A guide may still be up from the building step. Ending the town's guide clears the camera's
    // focus, so it has to happen before FocusOn.
    MapGuide::EndIfShown();
    UIMgr::HideUI<Panel_Guide>();
    BeginGuiding();
    FocusOn(FirstShop().Sprite_Land);
    co_await Seconds(kBeat);

    const Ref<AI> customer = SendCustomer(Constants().tutorialStep1CustomerId, kFirstCustomerArrives);
    if (IsInTown(customer)) {
        co_await WatchShopping(
            customer, [](float purseLeft) { return purseLeft <= 0; }, kFirstCustomerIsHappy);
        // The flight needs a customer to start from. If it left during its verdict, the experience
        // is still granted, only without the flight. If none came at all, both the experience and
        // the speech are skipped, and the step still moves on.
        if (IsInTown(customer))
            co_await FlyExperience(customer->HitPoint()->LikeTransform().WorldPosition());
        Hub().GainExp(kFirstExperience);
        co_await Say(kBiscuit, kAboutExperience);
    }
    UnblockTaps();
    TutorialMgr::SetStep(kFirstCustomer, false, true);
}

Routine TutorialScript::LevelBar()
{
    // The level image sits inside a button, and taking that parent makes the hole as large as the
    // whole button.
    const Ref<Button> starAndBar = UIMgr::GetUI<Panel_Status>()->GetLevelImage()->Object().GetInParent<Button>();
    UIMgr::ShowPanel<Panel_Guide>()->Init(starAndBar, kHandFromAbove, false, false);
    co_await TakeOver();
    co_await Say(kBiscuit, kAboutLevels, true);
    UIMgr::HideUI<Panel_Guide>();
    TutorialMgr::Complete(kLevelBar);
    m_Tutorial.Save();
}

Routine TutorialScript::SecondCustomer()
{
    MapGuide::EndIfShown();
    BeginGuiding();
    FocusOn(FirstShop().Sprite_Land);
    co_await Seconds(kBeforeSecondCustomer);
    co_await Say(kBiscuit, kAnotherCustomer);
    BlockTaps();
    co_await Seconds(kBeat);

    const Ref<AI> customer = SendCustomer(Constants().tutorialStep2CustomerId, kSecondCustomerArrives);
    // Needs no test for a missing customer: WatchShopping then stops waiting at once, pauses 0.3
    // seconds, clears the focus and returns.
    co_await WatchShopping(
        customer, [](float purseLeft) { return purseLeft < 1; }, kSecondCustomerWantsMore);
    TutorialMgr::SetStep(kSecondCustomer, false, true);
}

Routine TutorialScript::Goods()
{
    co_await TakeOver();
    co_await Say(kBiscuit, kAboutGoods);
    co_await LeadToFirstShop();
}

Routine TutorialScript::VisitStation()
{
    // Waits before TakeOver, so that this step does not block taps while it is still being held
    // back.
    co_await m_Tutorial.WaitForStepSkip();
    co_await TakeOver();
    co_await Say(kBiscuit, kAboutStation);
    Station& station = *Hub().m_Station;
    co_await LeadTo(station, station.Sprite_Station->Object(), station.GuidePos()->Object());
}

Routine TutorialScript::Capacity()
{
    co_await m_Tutorial.WaitForStepSkip();
    co_await TakeOver();
    // The camera is still at the station, which the speech box would cover.
    FocusOn(FirstShop().Sprite_Land);
    co_await Say(kBiscuit, kAboutCapacity);
    co_await LeadToFirstShop();
}

} // namespace Pelcro
