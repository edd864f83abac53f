/*
 * Draws one entry of the research panel and moves its column on when the item finishes. Init ties
 * the entry to a record and to the shared state in ScienceBar, and ShowState then reads that
 * record every frame. A finished item unlocks the next one and is either announced or, if that has
 * been done, acknowledged. A tap only writes the shared selection, and the entries and the panel
 * follow it through their watches.
 */
#include "staff/research/TechItem.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "staff/research/Panel_ScienceTips.h"
#include "staff/research/Panel_Science_l.h"
#include "staff/research/ScienceBar.h"
#include "town/CDMgr.h"

namespace Pelcro {
namespace {

constexpr float kLockedAlpha = 0.4f;
constexpr float kFinishedAlpha = 0.85f;

// Opens the lowest unfinished item that the table shows in this column. With 0 and 3 finished and
// 6 next, 6 is unlocked; a finished column changes nothing. Calling it again before 6 is finished
// only sets the same flag.
void UnlockNextIn(int column)
{
    const int next = Research::FirstWhere([column](const ScienceData& item) {
        return !item.m_IsCom && Research::Row(item.id).IsShown() && Research::Column(item.id) == column;
    });
    if (next != kNoId)
        Player().Sciences.At(next).m_isUnlock = true;
}

} // namespace

REGISTER_COMPONENT(TechItem);

void TechItem::Describe(Fields& fields)
{
    BIND(fields, groupItme, IsTech_Obj, TechIocn_Img, m_AwardIcon, m_Name, CD_Text, liang, OnClick, Com_Obj, OnUp,
         m_Lock, ImgBj, Anim_Obj);
    BIND_ACTION(fields, OnButtonTechIocn);
}

void TechItem::Init(int id)
{
    Id = id;
    // A new record is created with its own id. The pointer is kept and read every frame, so the
    // record must stay in place while the entry is in use.
    scienceData = &Player().Sciences.GetOrAdd(id, id);
    TechIocn_Img->SetSprite(SpriteMgr::GetTechIconSprite(Research::Row(id).iocn));
    m_Name->SetText(Research::Name(id));
    if (const int manager = Research::AwardedManager(id); manager != kNoId)
        m_AwardIcon->SetSprite(SpriteMgr::GetMinMgrSpritesId(manager));

    // Init runs each time the panel shows, so the watches of the last show have to go before new
    // ones are added.
    m_Watches.Clear();
    const ScienceBar& bar = *ScienceBar::ScienceBarTips;
    Watch(bar.isliang, [this](bool lit) { liang->SetActive(lit); }).AddTo(m_Watches);
    Watch(bar.isTipsScienceId, [this](int selected) { OnClick->SetActive(selected == Id); }).AddTo(m_Watches);
    Watch(scienceData->m_IsCom, [this](bool finished) {
        // An acknowledged item has nothing left to trigger, so reopening the panel does not
        // announce it again.
        if (finished && scienceData->m_isTips != ResearchNotice::Acknowledged)
            OnFinished();
    }).AddTo(m_Watches);
    ShowState();
}

void TechItem::OnFinished()
{
    UnlockNextIn(Research::Column(Id));
    // The first time, the notice is shown, and it marks the item as Announced. When a later Init
    // finds that mark, it becomes Acknowledged and the matter is closed.
    if (scienceData->m_isTips == ResearchNotice::Announced)
        scienceData->m_isTips = ResearchNotice::Acknowledged;
    else
        UIMgr::ShowPanel<Panel_ScienceTips>(UIMgr::OverHud<Panel_Science_l>());
}

void TechItem::OnUpdate()
{
    ShowState();
}

void TechItem::ShowState()
{
    const bool finished = scienceData->m_IsCom;
    // A finished item counts as open whatever its unlock flag says.
    const bool open = finished || scienceData->m_isUnlock;
    const bool running = scienceData->m_UnlockCD;

    groupItme->SetAlpha(finished ? kFinishedAlpha : open ? 1 : kLockedAlpha);
    IsTech_Obj->SetEnabled(open);
    m_Lock->SetActive(!open);
    Com_Obj->SetActive(finished);
    OnUp->SetActive(open && !finished && !running && Research::IsAffordable(Id));
    m_Name->SetActive(!running);
    ImgBj->SetActive(running);
    if (!running)
        return;

    const std::string timer = TimerName::Research(Id);
    // Runs every frame, but redraws only when the time left differs from what was last drawn: 42
    // after 42 is skipped, and 41 updates both the fill and the text.
    if (const float secondsLeft = CDMgr::GetCDNum(timer); std::exchange(m_ShownSeconds, secondsLeft) != secondsLeft) {
        Anim_Obj->SetFillAmount(Research::Progress(Id));
        CD_Text->SetText(CDMgr::OnCdText(timer));
    }
}

void TechItem::OnButtonTechIocn() const
{
    PlaySound(Sounds::kClick);
    ScienceBar::ScienceBarTips->isTipsScienceId = Id;
}

} // namespace Pelcro
