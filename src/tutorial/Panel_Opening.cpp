/*
 * Plays a range of dialog lines, moved on by a timer or by taps, then a short ending that closes
 * the tutorial's opening step and the panel. Init sets the range and starts both drivers, and both
 * move the index through Advance, which turns to Ending once the last line is already up. The
 * first tap ends the timer, so from then on only taps move the lines.
 */
#include "tutorial/Panel_Opening.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SkeletonHelp.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr int kDialogTexts = 1;
constexpr float kGrowSeconds = 1;
constexpr float kEndingSeconds = 3;

} // namespace

REGISTER_COMPONENT(Panel_Opening);

void Panel_Opening::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Delay, DialogRoot_Obj, Dialog_Text, Confirm_Btn, NPC_Skeleton, Guide_Anim);
}

void Panel_Opening::OnShow()
{
    TweenScale(DialogRoot_Obj, 1, kGrowSeconds).Ease(Ease::OutBack);
}

void Panel_Opening::OnHide()
{
    // Back to nothing, so that the next OnShow has something to grow from.
    DialogRoot_Obj->SetScale(0);
    disposables.Clear();
}

void Panel_Opening::Init(int start, int end)
{
    disposables.Clear();
    m_Index = start;
    m_EndIndex = end;
    DialogRoot_Obj->SetActive(true);
    NPC_Skeleton->SkeletonHelpPlay();
    ShowLine();

    const Subscription automatic = Start(AdvanceByItself(end - start + 1)).AddTo(disposables);
    Listen(Confirm_Btn->Clicked, [this, automatic] {
        PlaySound(Sounds::kClick);
        automatic.End();
        Advance();
    }).AddTo(disposables);
}

Routine Panel_Opening::AdvanceByItself(int lines)
{
    for (int line = 0; line < lines; ++line) {
        co_await Seconds(m_Delay);
        Advance();
    }
}

void Panel_Opening::Advance()
{
    if (m_Index >= m_EndIndex) {
        Start(Ending());
        return;
    }
    ++m_Index;
    ShowLine();
}

void Panel_Opening::ShowLine()
{
    Dialog_Text->SetText(LanguageMgr::GetTranstion(kDialogTexts, m_Index));
}

Routine Panel_Opening::Ending()
{
    DialogRoot_Obj->SetActive(false);
    Guide_Anim->Play("GuidePlane");
    co_await Seconds(kEndingSeconds);
    TutorialMgr::Complete(TutorialSteps::kOpening);
    Close();
}

} // namespace Pelcro
