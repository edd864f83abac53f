/*
 * Plays the game in moves, each chosen afresh from what the screen shows. Move clears the screen
 * until the town is free, then picks an errand with Choose and carries it out with Visit, which
 * stays for more at the same place. Hands calls Watch on each frame it waits, so the goal and the
 * level are followed in the middle of a move too. The clocks for the free town, for progress and
 * for each setback decide when GiveUp ends the run with a Failure.
 */
#include "playtest/bot/Bot.h"

#include "data/Player.h"
#include "playtest/Guidance.h"
#include "playtest/Objects.h"
#include "playtest/Sight.h"
#include "tutorial/TutorialMgr.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

// A person's times, in seconds.
constexpr double kReading = 2;
constexpr double kGlance = 0.5;
constexpr double kIdling = 2;
constexpr double kBeforeRetrying = 15;

// The seconds after which the game counts as stuck.
constexpr double kLongestWithoutTown = 10 * 60;
constexpr double kLongestSetback = 15 * 60;
constexpr double kLongestWithoutProgress = 60 * 60;

// A bargain in the panel that is open beats one elsewhere that is up to this much better.
constexpr double kWorthOfBeingThere = 1.5;

// In errands.
constexpr int kLongestVisit = 20;

// An errand without a currency meets a purse of 0, which still covers its price of 0.
BigInt Purse(Currency currency)
{
    switch (currency) {
    case Currency::Gold: return CurrentTown().Gold;
    case Currency::Diamond: return Player().Diamond.Get();
    case Currency::Research: return CurrentTown().ResearchPoints.Get();
    default: return 0;
    }
}

Errands ListErrands()
{
    Errands errands;
    ListShopErrands(errands);
    ListTownErrands(errands);
    ListStaffErrands(errands);
    ListTaskErrands(errands);
    return errands;
}

// Also the key of m_Setbacks, so errands with the same place and name share one setback: if hiring
// one candidate is hindered, the others wait as well.
std::string Title(const Errand& errand)
{
    return errand.place + ": " + errand.name;
}

[[noreturn]] void GiveUp(std::string_view reason)
{
    throw Failure(fmt::format("{} (town {}, level {}, tutorial step {}, panels: {})", reason, GetCurrentMapId(),
                              Player().Level.Get(), TutorialMgr::Instance().m_CurrentTutorialStep.Get(),
                              fmt::join(PanelsOverHud(), " ")));
}

} // namespace

// The callback holds `this`, so a Bot must stay where it was built; Hands would go on calling the
// old address.
Bot::Bot(Game& game, const std::filesystem::path& journal)
    : m_Game(game), m_Hands(game, [this] { Watch(); }), m_Journal(journal), m_InFreePlay(TutorialMgr::IsCanSave()),
      m_Level(Player().Level), m_LastFree(World::Time()), m_LastProgress(World::Time())
{
}

void Bot::Play(double seconds)
{
    // The time is looked at between moves only, so a long visit can run past the end.
    for (const double end = World::Time() + seconds; World::Time() < end;)
        Move();
    while (TutorialMgr::IsCanSave() && !IsTownFree())
        ClearScreen();
    m_Journal.Note("pause");
}

void Bot::PlayUntil(std::function<bool()> goal, double patience)
{
    m_Goal = std::move(goal);
    // Tested before the first move, so a goal that holds already costs no touch.
    m_GoalHeld = m_Goal();
    for (const double end = World::Time() + patience; !m_GoalHeld; Move())
        if (World::Time() >= end)
            GiveUp("time is up");
    m_Journal.Note("pause");
}

void Bot::PlayMoves(int count)
{
    for (; count > 0; --count)
        Move();
    m_Journal.Note("pause");
}

void Bot::Move()
{
    if (!IsTownFree())
        return ClearScreen();
    m_LastFree = World::Time();
    // The mood tip under the level's star stays until the star is tapped again, over the buttons below it.
    if (FindObject("Panel_Status/Tips_Obj").IsActiveInHierarchy())
        return m_Hands.Tap("Panel_Status/Level_Btn");
    // The clock starts again with a new level or a purchase with gold. At the top level no more
    // levels can come, so the test is dropped there.
    if (World::Time() - m_LastProgress > kLongestWithoutProgress && m_Level < Level_Data::LevelDataArray.Count())
        GiveUp("stuck: an hour has brought no level and nothing to buy with gold");
    if (const std::optional<Errand> errand = Choose({}))
        return Visit(*errand);
    m_Hands.Wait(kIdling);
}

void Bot::Watch()
{
    // Once true it stays true, so a goal that held for a single frame in the middle of a visit
    // still counts.
    m_GoalHeld = m_GoalHeld || (m_Goal && m_Goal());
    // exchange gives the old value, so the note is written only when saving turns from impossible
    // to possible.
    if (!std::exchange(m_InFreePlay, TutorialMgr::IsCanSave()) && m_InFreePlay)
        m_Journal.Note("free play");
    if (std::exchange(m_Level, Player().Level) == m_Level)
        return;
    m_LastProgress = World::Time();
    m_Journal.Note("level");
}

void Bot::ClearScreen()
{
    if (World::Time() - m_LastFree > kLongestWithoutTown)
        GiveUp("stuck: no touch leads back to the town");
    // A guide goes first, and a panel is dismissed only when there was no guidance to follow.
    if (FollowGuidance(m_Game))
        return m_Hands.Wait(kReading);
    DismissFrontPanel(m_Game);
    m_Hands.Wait(kGlance);
}

void Bot::Visit(const Errand& first)
{
    if (!Run(first))
        return;
    const std::vector<std::string> panels = PanelsOverHud();
    // Goes on only while the first errand's panel is alone over the HUD and unchanged, since
    // another errand of the place can start from there. `done` starts at 1 for the errand already
    // run, so a visit holds at most 20.
    for (int done = 1; done < kLongestVisit && !m_GoalHeld && panels.size() == 1 && PanelsOverHud() == panels; ++done) {
        const std::optional<Errand> next = Choose(first.place);
        if (!next || next->place != first.place || !Run(*next))
            return;
    }
}

// The best of each currency, if it can be paid for; what is free comes first.
std::optional<Errand> Bot::Choose(std::string_view presentPlace) const
{
    // The lower figure wins. A plot for 499 with a worth of 5 gives 500 / 5 = 100, the same as an
    // upgrade for 99 with a worth of 1; at the present place that upgrade falls to about 67 and
    // wins. Adding 1 lets worth and place still tell free errands apart.
    const auto dearness = [presentPlace](const Errand& errand) {
        return (errand.price.ToDouble() + 1) / errand.worth / (errand.place == presentPlace ? kWorthOfBeingThere : 1);
    };
    const Errands errands = ListErrands();
    // The pointers lead into `errands`, which lives as long as this call, so the result is
    // returned as a copy.
    std::map<Currency, const Errand*> best;
    for (const Errand& errand : errands) {
        const auto setback = m_Setbacks.empty() ? m_Setbacks.end() : m_Setbacks.find(Title(errand));
        if (setback != m_Setbacks.end() && World::Time() < setback->second.nextTry)
            continue;
        if (const Errand*& rival = best[errand.currency]; !rival || dearness(errand) < dearness(*rival))
            rival = &errand;
    }
    // Only the best of a currency is considered, and that is how the bot saves up. With 300 gold,
    // a plot for 500 (501 / 5, about 100) beats an upgrade for 200 (201), so neither is bought
    // yet.
    for (const auto& [currency, errand] : best)
        if (errand->price <= Purse(currency))
            return *errand;
    return std::nullopt;
}

bool Bot::Run(const Errand& errand)
{
    try {
        const int64_t start = World::Frame();
        errand.run(m_Hands);
        // Every tap spends frames, so an unchanged frame count means that nothing was touched, as
        // when the errand's panel was open already. Without this the bot could repeat such an
        // errand for ever without time passing.
        if (World::Frame() == start)
            throw Hindrance("there was nothing to tap");
    } catch (const Hindrance& hindrance) {
        m_Journal.Note(fmt::format("hindered\t{}\t{}", Title(errand), hindrance.what()));
        // An existing setback keeps its `since`, so repeated failures add up.
        Setback& setback = m_Setbacks.try_emplace(Title(errand), Setback{World::Time()}).first->second;
        // If the errand was due long ago and not tried since, the old failures say nothing about
        // now, and the count starts again. For a new setback this changes nothing, as `since` is
        // the present time already.
        if (World::Time() - setback.nextTry > kLongestSetback)
            setback.since = World::Time();
        setback.nextTry = World::Time() + kBeforeRetrying;
        if (World::Time() - setback.since > kLongestSetback)
            GiveUp(fmt::format("stuck at {}: {}", Title(errand), hindrance.what()));
        return false;
    }
    // One success wipes out the setback, so only an unbroken run of failures can reach the limit.
    m_Setbacks.erase(Title(errand));
    if (errand.currency == Currency::Gold)
        m_LastProgress = World::Time();
    m_Journal.Note(fmt::format("{}\t{}", errand.currency == Currency::None ? "did" : "bought", errand.name));
    return true;
}

} // namespace playtest
