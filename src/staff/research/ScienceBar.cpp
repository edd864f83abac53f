/*
 * Keeps the bars and the mark over the town hall up to date, and holds the selection and flags
 * that the research panels and entries watch. A repeating refresh redraws the bars and judges the
 * mark, which is also judged again when diamonds or research points change. Other code reaches
 * this state through ScienceBarTips, which is set on creation, before OnStart runs.
 */
#include "staff/research/ScienceBar.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

// Timers move in whole seconds, so there is no need to look at every frame.
constexpr float kRefreshSeconds = 0.25f;

// Looks at the table rather than the records, for use while the player has no records yet.
bool IsAnyRowAffordable()
{
    for (int id = 0; id < Science_Data::ScienceDataArray.Count(); ++id)
        if (Research::IsAffordable(id))
            return true;
    return false;
}

} // namespace

REGISTER_COMPONENT(ScienceBar);

void ScienceBar::Describe(Fields& fields)
{
    BIND(fields, scienceI);
    if (!fields.IsLoading())
        return;
    int column = 0;
    for (Track& track : m_Tracks) {
        const std::string number = std::to_string(++column);
        fields.Bind("IsTech" + number + "_Obj", track.bar);
        fields.Bind("imageBar" + number, track.fill);
        fields.Bind("imageBar" + number + "Iocn", track.icon);
    }
}

void ScienceBar::OnStart()
{
    IsTipsObjShow();
    Watch(isTipsAnim, [this](bool shown) { scienceI->SetActive(shown); });
    Repeat(0, kRefreshSeconds, [this] {
        UpdateTracks();
        // Without records the timed refresh leaves the mark alone, and the watches on the purse
        // decide it.
        if (!Player().Sciences.Empty())
            UpdateMark();
    });
}

void ScienceBar::SetEntriesLit(bool lit)
{
    if (ScienceBarTips)
        ScienceBarTips->isliang = lit;
}

void ScienceBar::IsTipsObjShow()
{
    // The panel calls this again after each start, so the old watches go first, or every change
    // would be handled several times over.
    m_PurseWatches.Clear();
    Watch(Player().Diamond, [this] { UpdateMark(); }).AddTo(m_PurseWatches);
    Watch(CurrentTown().ResearchPoints, [this] { UpdateMark(); }).AddTo(m_PurseWatches);
}

void ScienceBar::UpdateMark()
{
    // There are no records until the panel has first been opened.
    if (!Player().Sciences.Empty())
        isTipsAnim = OnTipsAnim();
    else if (Player().Level >= Constants().scienceUnlock_Level && IsAnyRowAffordable())
        isTipsAnim = true;
}

bool ScienceBar::OnTipsAnim()
{
    // Asks the timer, not the record's flag, whether an item is running. One unlocked, unfinished
    // and affordable item without a timer is enough for the mark.
    return Research::FirstWhere([](const ScienceData& item) {
               return item.m_isUnlock && !item.m_IsCom && Research::IsAffordable(item.id) &&
                      !CDMgr::IsRunning(TimerName::Research(item.id));
           }) != kNoId;
}

void ScienceBar::UpdateTracks()
{
    for (int column = 0; column < kResearchColumns; ++column) {
        // A column shows one item; if several carried the flag, the one with the lowest id would
        // be taken.
        const int running = Research::FirstWhere(
            [column](const ScienceData& item) { return item.m_UnlockCD && Research::Column(item.id) == column; });
        IsTechShow(running, At(m_Tracks, column));
    }
}

void ScienceBar::IsTechShow(int id, Track& track)
{
    track.bar->SetActive(id != kNoId);
    if (id == kNoId)
        return;
    track.fill->SetFillAmount(Research::Progress(id));
    // The fill moves at each refresh, but the sprite is fetched only for a new item. With 4 shown,
    // another 4 changes nothing, while 7 is stored and loads its icon.
    if (std::exchange(track.shownId, id) != id)
        track.icon->SetSprite(SpriteMgr::GetTechIconMaxSprite(Research::Row(id).iocn));
}

} // namespace Pelcro
