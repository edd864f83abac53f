/*
 * Shows a dialog line by line and runs an action when it is over. OnShow hands the panel's data to
 * Init, which resets the box and shows the first line; each tap then advances m_Index until Finish
 * fades the box, waits, runs the action and closes. Init can also be called directly to give an
 * open box a new dialog, so it has to reset all that the last one left behind.
 */
#include "tutorial/Panel_Dialog.h"

#include "data/tables/StaffTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

constexpr Vec2 m_NormalPos{0, 0};
// A third of the way up the screen.
constexpr Vec2 m_SidePos{0, 427};
constexpr float kPause = 0.5f;
constexpr int kFirstPortrait = static_cast<int>(NpcType::Img_Mouse);

std::string WordsOf(const DialogInfo& line)
{
    // Params are used only for lines with DialogName set, which the constructor that takes them
    // does.
    if (!line.DialogName)
        return LanguageMgr::GetTranstion(line.DialogText);
    const std::vector<FormatArg> parameters(line.Params.begin(), line.Params.end());
    return LanguageMgr::Resolve(line.DialogText, parameters);
}

} // namespace

REGISTER_COMPONENT(Panel_Dialog);

void Panel_Dialog::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Block, m_DialogCanvasGroup, DialogRoot_Trans, Dialog_Btn, Confirm_Btn, Surroundings);
    BIND(fields, Dialog_Text, DialogName_Text, NPC_Img, NPC_Skeleton);
}

void Panel_Dialog::OnInit()
{
    // Listened to once for the life of the panel; it works on whichever dialog Init stored last.
    Listen(Dialog_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        ++m_Index;
        if (m_Index < std::ssize(m_DialogInfos))
            ShowLine();
        else
            Finish();
    });
}

void Panel_Dialog::OnShow()
{
    // Invisible until Init has put the first line in place, so that no old text shows.
    m_DialogCanvasGroup->SetAlpha(0);
    if (WasGivenData())
        Init(mPanelData.m_DialogContent, mPanelData.m_Guide, mPanelData.m_Action, mPanelData.m_DialogBySide,
             mPanelData.m_Posy);
}

void Panel_Dialog::OnHide()
{
    // What the box was to do afterwards goes with it, in the record that it was shown with too.
    ConfirmAction = nullptr;
    mPanelData.m_Action = nullptr;
}

void Panel_Dialog::Init(Dialog dialog, bool guide, Action action, bool bySide, int typePos)
{
    // The box may still be in use, so what an earlier dialog left running is ended first.
    StopRoutines();
    m_Block->SetBlocks(!guide);
    Surroundings->SetActive(!guide);
    Confirm_Btn->SetActive(!guide);
    ConfirmAction = std::move(action);
    m_DialogInfos = std::move(dialog);
    m_Index = 0;
    // typePos counts only without bySide: 100 then puts the box at (0, 100).
    DialogRoot_Trans->SetPosition(bySide ? m_SidePos : m_NormalPos + Vec2(0, typePos));
    // An empty dialog still runs its action and closes, after the usual pause and without showing
    // the box.
    if (m_DialogInfos.empty())
        return Finish();

    ShowLine();
    m_DialogCanvasGroup->SetAlpha(1);
    // A tap meant for what was there before must not skip the first line.
    Dialog_Btn->SetActive(false);
    After(kPause, [this] { Dialog_Btn->SetActive(true); });
}

void Panel_Dialog::KeepClearOf(const Rect& area)
{
    const Rect box = DialogRoot_Trans->WorldRect();
    const float height = box.Size().y;
    float bottom = std::max(box.min.y, 0.0f);
    // Only heights are compared. A box from 300 to 500 over an area from 400 to 600 fits below it
    // and moves to 200; over an area from 100 to 350 there is no room below, so it moves up to
    // 350.
    if (bottom < area.max.y && bottom + height > area.min.y)
        bottom = area.min.y >= height ? area.min.y - height : area.max.y;
    DialogRoot_Trans->SetWorldPosition(DialogRoot_Trans->WorldPosition() + Vec2(0, bottom - box.min.y));
}

void Panel_Dialog::ShowLine()
{
    const DialogInfo& line = At(m_DialogInfos, m_Index);
    LoadNpc(&line);
    Dialog_Text->SetText(WordsOf(line));
}

void Panel_Dialog::Finish()
{
    // Another tap during the pause would call Finish again and run the action twice.
    Dialog_Btn->SetActive(false);
    m_DialogCanvasGroup->SetAlpha(0);
    After(kPause, [this] {
        // Runs a copy, because an action that hides the box or starts another dialog replaces
        // ConfirmAction while it is still running.
        if (const Action action = ConfirmAction)
            Log::Catching(Object().Name(), action);
        Close();
    });
}

void Panel_Dialog::LoadNpc(const DialogInfo* info)
{
    if (!info)
        return Log::Error("无效对话信息");
    // Splits the ids at 100: 101 is the portrait with index 1, while 13 is looked up as a manager.
    const bool isPortrait = info->DialogNpc >= kFirstPortrait;
    NPC_Img->SetActive(isPortrait);
    NPC_Skeleton->SetActive(!isPortrait);
    // A portrait never shows a name, even if the line asks for one.
    DialogName_Text->SetActive(!isPortrait && info->DialogName);
    if (isPortrait)
        return NPC_Img->SetSprite(SpriteMgr::GetNormaldialogueSpriteId(info->DialogNpc - kFirstPortrait));

    // The id of a speaker below 100 must have a row in this table, as the result is dereferenced
    // directly.
    const Direct_Property& manager = *Direct_Data::GetDirect_DataByID(info->DialogNpc);
    APPStaticFunction::SetSpNpc(NPC_Skeleton, info->DialogNpc);
    if (info->DialogName)
        DialogName_Text->SetText(LanguageMgr::GetTranstion(manager.directName));
}

} // namespace Pelcro
