/*
 * Holds what the tutorial's steps do, as routines that Run starts one at a time and Step chooses
 * by number. The later steps share a pattern: wait for a level and for notices to close, take over
 * the taps and the camera, have lines said, then lead the player to a building or close the step.
 * A routine that ends in LeadTo does not finish by itself; it goes on until the step is closed and
 * Run replaces it. They all start on the current town's hub, so they need a town to be loaded.
 */
#include "tutorial/TutorialScript.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Status.h"
#include "panels/rewards/IsAwardShow.h"
#include "panels/shop/Panel_Shop.h"
#include "shops/Shop.h"
#include "tasks/activities/ActivityShop.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"
#include "town/world/Factory.h"
#include "town/world/RoadSign.h"
#include "tutorial/Stagecraft.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {

using namespace Stagecraft;
using namespace TutorialSteps;

namespace {

constexpr NpcType kBiscuit = NpcType::Skeleton_Dog;
constexpr NpcType kMiso = NpcType::Skeleton_Cat;
constexpr NpcType kProfessor = NpcType::Skeleton_Owl;
constexpr NpcType kMayor = NpcType::Img_Lion;

constexpr std::string_view kAboutFactory[] = {"1#51", "1#52"};
constexpr std::string_view kAboutStorage[] = {"1#61"};
constexpr std::string_view kProfessorAdvises = "1#64";
constexpr std::string_view kAboutManagers[] = {"1#65", "1#66"};
constexpr std::string_view kMayorHasNews[] = {"1#72"};
constexpr std::string_view kAboutRoadSign = "1#73";
constexpr std::string_view kSecondTownWelcome[] = {"1#74"};
constexpr std::string_view kSecondTownAdvice[] = {"1#75", "1#76", "1#77"};
constexpr std::string_view kThirdTownWelcome[] = {"1#80", "1#81"};
constexpr std::string_view kThirdTownAdvice[] = {"1#82", "1#83"};

constexpr int kSecondTownId = 1;
constexpr int kThirdTownId = 2;
// In place of either of the factory's two thresholds: the factory is shown without waiting.
constexpr int kNoThreshold = -1;
constexpr float kBeat = 1;
constexpr float kRoadSignHintSeconds = 2;

// Arriving in a town is what gives the player this level.
int FirstLevelIn(int mapId)
{
    // A levelLimit of 20 gives 21.
    return Map_Data::GetMap_DataByID(mapId)->levelLimit + 1;
}

Routine WaitForLevel(int level)
{
    while (Player().Level < level)
        co_await NextFrame();
}

// A notice that comes up during the lesson on managers ends the lesson.
void GuideThroughNotice(Ref<Panel_Tips> notice)
{
    notice->guideDisposables.Clear();
    // While the step still waits for its level it is running but not yet guiding, so a notice that
    // comes up then is left alone.
    if (!TutorialMgr::IsGuiding(kManager))
        return;
    notice->BlockClicksThen(Panel_Guide::kSettleSeconds, [notice] {
        UIMgr::ShowPanel<Panel_Guide>()->Init(notice->Confirm_Btn, true);
        // The notice hides before this hears of the tap, and would take the subscription with it if it were its own.
        const auto tap = std::make_shared<Subscription>();
        *tap = notice->Listen(notice->Confirm_Btn->Clicked, [tap] {
            // The listener reaches its own subscription through the shared pointer, which is
            // filled only once Listen has returned.
            tap->End();
            Panel_Guide::EndIfOpen();
            TutorialMgr::Complete(kManager);
        });
    });
}

} // namespace

void TutorialScript::Run(Routine step)
{
    // The old step is stopped before the new one is kept, so that two steps do not act on the
    // player at once.
    Stop();
    Keep(std::move(step));
}

// On the town's hub, so that nothing of a step runs between two towns.
void TutorialScript::Keep(Routine routine)
{
    // Without a hub the routine is dropped and nothing starts.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->Start(std::move(routine)).AddTo(tutorialDisposables);
}

Routine TutorialScript::Step(int step)
{
    // The purse and the level stay in sight from the first sale on, also when the game resumes at a later step.
    if (step >= kFirstCustomer && step < kFactory)
        UIMgr::ShowPanel<Panel_Status>();

    switch (step) {
    // There is nothing to await here: Panel_Opening closes this step itself when its ending has
    // played.
    case kOpening: TellStory(); break;
    case kBuildShop: co_await BuildShop(); break;
    case kFirstCustomer: co_await FirstCustomer(); break;
    case kLevelBar: co_await LevelBar(); break;
    case kSecondCustomer: co_await SecondCustomer(); break;
    case kGoods: co_await Goods(); break;
    case kStation: co_await VisitStation(); break;
    case kCapacity: co_await Capacity(); break;
    case kFactory: co_await StartGame(); break;
    case kStorage: co_await Storage(); break;
    case kManager: co_await Manager(); break;
    case kRoadSign: co_await ShowRoadSign(); break;
    case kSecondTown: co_await SecondTown(); break;
    case kThirdTown: co_await ThirdTown(); break;
    case kActivityAccept: co_await Company(); break;
    case kActivityStart: Log::Info("       公司活动                      16"); break;
    case kEnd:
        Log::Info("       公司活动                      17");
        m_Tutorial.TutorialEnd();
        break;
    default: break;
    }
}

void TutorialScript::BeginGuiding()
{
    m_Tutorial.m_OnTutorial = true;
    Hub().TutorialStepSkip = false;
    ClearFocus();
    // The block stays on until something such as Say or ReleasePlayer lifts it, so whoever calls
    // this has to go on to one of them.
    BlockTaps();
}

Routine TutorialScript::TakeOver()
{
    BeginGuiding();
    co_await Seconds(Panel_Guide::kSettleSeconds);
}

Routine TutorialScript::LevelGate(int level)
{
    // The notices are looked at after the level, because the wait for it can be long and one may
    // have come up meanwhile.
    co_await WaitForLevel(level);
    co_await m_Tutorial.WaitForOtherPanelHide();
}

Routine TutorialScript::StartGame()
{
    m_Tutorial.SaveEnable();
    // Runs beside this step, so that the level and the shops can each raise the condition; the
    // loop below ends with whichever comes first.
    Keep(WatchFactoryLevel());
    while (!m_Tutorial.m_FactoryCondition)
        co_await NextFrame();
    co_await EnterFactoryGuide();
}

// The shops watch for the other condition, their stock running low.
Routine TutorialScript::WatchFactoryLevel()
{
    co_await m_Tutorial.WaitForStepSkip();
    // With an unlock level of 6 and a goods threshold of 10 the player has to reach level 6. With
    // 6 and -1 the level is not waited for, although it is set.
    if (Constants().factoryUnlockLevel != kNoThreshold && Constants().factoryGoodCondition != kNoThreshold)
        co_await WaitForLevel(Constants().factoryUnlockLevel);
    m_Tutorial.m_FactoryCondition = true;
}

Routine TutorialScript::EnterFactoryGuide()
{
    const Ref<Factory> factory = Hub().m_Factory;
    factory->m_Tutorial = false;
    co_await TakeOver();
    co_await SayOverHud(Lines(kBiscuit, kAboutFactory));
    co_await LeadTo(factory, factory->Sprite_Factory->Object(), factory->GuidePos());
}

Routine TutorialScript::Storage()
{
    // This has to come before TakeOver, which clears the very flag that the wait looks at.
    co_await m_Tutorial.WaitForStepSkip();
    co_await TakeOver();
    co_await SayOverHud(Lines(kMiso, kAboutStorage));
    co_await LeadToFirstShop();
}

Routine TutorialScript::Manager()
{
    // Listening starts before the waits, so that no notice of the lesson is missed;
    // GuideThroughNotice sorts out those that come too early.
    m_Tutorial.Listen(Panel_Tips::Shown, GuideThroughNotice).AddTo(tutorialDisposables);
    // The player has to play on to reach the level, which a tap block or a held camera left by the
    // last step would hinder. The steps below release the player for the same reason.
    ReleasePlayer();
    co_await LevelGate(Constants().managerUnlockLevel);

    Dialog lines = Lines(kBiscuit, kAboutManagers);
    // The professor speaks first, so the lines run 64, 65, 66.
    lines.emplace(lines.begin(), kProfessorAdvises, kProfessor);
    // With the shop's panel still open the lesson goes on inside it. SayOverHud would wait for
    // that panel to close, so this branch uses Say.
    if (m_Tutorial.panelShopOpened && UIMgr::UIOpened<Panel_Shop>()) {
        BeginGuiding();
        co_await Say(lines);
        // Asked again, since the panel may have closed while the lines were being read.
        if (UIMgr::UIOpened<Panel_Shop>())
            UIMgr::GetUI<Panel_Shop>()->OnGuide();
    } else {
        co_await TakeOver();
        co_await SayOverHud(lines);
    }
    // If the shop's panel is still open, LeadTo rests until it has closed, so it does not disturb
    // the guidance inside it.
    co_await LeadToFirstShop();
}

Routine TutorialScript::ShowRoadSign()
{
    ReleasePlayer();
    co_await LevelGate(Constants().roadSignTutorialLevel);
    co_await TakeOver();
    co_await SayOverHud(Lines(kMayor, kMayorHasNews));
    // The dialog has lifted the block. Taps are held again while the camera goes to the sign,
    // until the next Say.
    BlockTaps();
    FocusOn(Hub().m_RoadSign);
    Hub().m_RoadSign->ShowTips(kRoadSignHintSeconds);
    co_await Seconds(kBeat);
    co_await Say(kMayor, kAboutRoadSign);
    TutorialMgr::Complete(kRoadSign);
}

Routine TutorialScript::WelcomeWithGift(int mapId, Dialog welcome, Dialog advice)
{
    co_await LevelGate(FirstLevelIn(mapId));
    co_await TakeOver();
    co_await SayOverHud(std::move(welcome));
    BlockTaps();
    UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, Constants().map2TutorialReward);
    // A game that is quit during the advice resumes after it, or the gift would come again.
    Player().TutorialStepValue = m_Tutorial.m_CurrentTutorialStep + 1;
    // The saved number is already one ahead while this step still runs: with step 12 running it is
    // 13. When the caller completes the step, SetStep writes the same 13 again.
    co_await Seconds(kBeat);
    co_await Say(std::move(advice));
}

Routine TutorialScript::SecondTown()
{
    ReleasePlayer();
    co_await WelcomeWithGift(kSecondTownId, Lines(kMayor, kSecondTownWelcome), Lines(kMayor, kSecondTownAdvice));
    TutorialMgr::Complete(kSecondTown);
}

Routine TutorialScript::ThirdTown()
{
    // Does again what StartGame did, now for the shops of the town that is loaded.
    m_Tutorial.SaveEnable();
    ReleasePlayer();
    // Set after ReleasePlayer, which would clear it. TakeOver clears it when the welcome begins.
    TargetFocus::Instance().Focus(FirstShop().Sprite_Land, false);
    Log::Info("13加入存档");
    co_await WelcomeWithGift(kThirdTownId, Lines(kProfessor, kThirdTownWelcome), Lines(kProfessor, kThirdTownAdvice));
    TutorialMgr::Complete(kThirdTown);
}

Routine TutorialScript::Company()
{
    m_Tutorial.SaveEnable();
    Log::Info("14      公司活动 ");
    const Ref<ActivityShop> company = Hub().Object().GetInChildren<ActivityShop>();
    // In a town without this building the routine ends and the step stays open; Init starts it
    // again at the next town load.
    if (!company)
        co_return;
    Log::Info(company->Object().Name());
    ReleasePlayer();
    // No wait for notices is needed here, as LeadTo itself waits until only the HUD is showing.
    co_await WaitForLevel(FirstLevelIn(kThirdTownId));
    co_await LeadTo(company, company->Object(), company->GuidePos());
}

} // namespace Pelcro
