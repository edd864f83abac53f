/*
 * Shows a card for research that has finished but has not been announced. OnShow gathers those
 * items into tipsId, marks them as announced and starts a delayed flip for their cards. The player
 * then either dismisses the notice or goes on through View, which opens the research panel, hands
 * out the managers that the items bring and selects the first item.
 */
#include "staff/research/Panel_ScienceTips.h"

#include "data/Player.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "staff/research/Panel_Science_l.h"
#include "staff/research/ScienceBar.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr float kFlipSeconds = 0.5f;
constexpr float kEdgeOn = 90;
constexpr float kCrowdedScale = 0.8f;

} // namespace

REGISTER_COMPONENT(Panel_ScienceTips);

void Panel_ScienceTips::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, see_Btn, Close_Btn);
    if (!fields.IsLoading())
        return;
    // The scene numbers its fields from 1, so slot 0 is bound to IsTech1_Obj, Name1_Text and so
    // on.
    int column = 0;
    for (Slot& slot : m_Slots) {
        const std::string number = std::to_string(++column);
        fields.Bind("IsTech" + number + "_Obj", slot.card);
        fields.Bind("Name" + number + "_Text", slot.name);
        fields.Bind("des" + number + "_Text", slot.description);
        fields.Bind("TechIocn" + number + "_Img", slot.icon);
    }
}

void Panel_ScienceTips::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { Dismiss(); });
    Listen(see_Btn->Clicked, [this] { View(); });
}

void Panel_ScienceTips::OnShow()
{
    TutorialMgr::Instance().EndQuest();
    ScienceBar::SetEntriesLit(false);
    // Cards of an earlier show may still be up, and only the columns with news are to appear.
    for (const Slot& slot : m_Slots)
        slot.card->SetActive(false);

    tipsId.clear();
    for (const auto& [id, item] : Player().Sciences)
        if (item.m_IsCom && item.m_isTips.Get() < ResearchNotice::Announced)
            tipsId.Add(id);
    // If an earlier show has announced everything, nothing is left to tell and the panel closes at
    // once.
    if (tipsId.empty())
        return Close();

    // Rising order makes the front of the list the lowest id, which is the one that View selects.
    std::ranges::sort(tipsId);
    for (const int id : tipsId) {
        IsTechShow(id, At(m_Slots, Research::Column(id)), tipsId.Count() == 1);
        // Marked as soon as it is shown, so the next show leaves it out. TechItem later moves the
        // mark on to Acknowledged.
        Player().Sciences.At(id).m_isTips = ResearchNotice::Announced;
    }
}

void Panel_ScienceTips::IsTechShow(int id, const Slot& slot, bool single)
{
    slot.icon->SetSprite(SpriteMgr::GetTechIconMaxSprite(Research::Row(id).iocn));
    slot.name->SetText(Research::Name(id));
    slot.description->SetText(Research::Effect(id));
    slot.card->Child(0).SetScale(single ? 1 : kCrowdedScale);
    Start(TimeSpans(slot.card, kFlipSeconds));
}

// The card stays hidden for the first `seconds` and takes as long again to turn from edge on to
// facing the player. It is passed by value because the routine outlives the call that starts it.
Routine Panel_ScienceTips::TimeSpans(Ref<SceneObject> card, float seconds)
{
    co_await Seconds(seconds);
    PlaySound(Sounds::kFanfare);
    card->SetActive(true);
    // A flip left from an earlier show is brought to its end, so that two do not turn the card at
    // once.
    CompleteTweens(card);
    TweenFlip(card, kEdgeOn, 0, seconds).Ease(Ease::Linear);
}

void Panel_ScienceTips::Dismiss()
{
    PlaySound(Sounds::kClick);
    SpriteMgr::UnloadTechIconMaxSprite();
    Close();
}

void Panel_ScienceTips::View()
{
    // Closing can let a second notice in, which starts a list of its own.
    const List<int> announced = tipsId;
    ScienceBar& bar = *ScienceBar::ScienceBarTips;
    // This must be set before the panel shows. Otherwise its OnShow would grant the awards of all
    // finished items and choose a selection of its own.
    bar.EntryMode = ScienceBar::Entry::Notice;
    UIMgr::ShowPanel<Panel_Science_l>();
    Dismiss();
    Panel_Science_l::OnConfirmBut(announced);
    bar.isliang = true;
    // The list has at least one id, because OnShow closes the panel when it finds none. The
    // research panel is already watching this value and scrolls to the item.
    bar.isTipsScienceId = announced.front();
}

} // namespace Pelcro
