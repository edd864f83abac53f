/*
 * Runs a visitor's request from its drawing to its settlement, on pages that TurnTo switches.
 * OnShow opens either the unlock page or the task page; Accept takes the cost and leads to an
 * answer page, and OnComplete_Obj settles and returns to the task page. Skip and OnComplete_Obj go
 * on to NextShow, which draws the next task if a document waits. curTask is shared with the
 * player's saved dictionary, so a change of its state reaches the record. Accept must set m_Settle
 * before an answer page shows, as leaving that page calls it.
 */
#include "tasks/documents/Panel_TaskRandom.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SkeletonHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/PendingRewards.h"
#include "shops/ShopTexts.h"
#include "tasks/documents/DocumentRules.h"
#include "tasks/documents/TaskAnimEvent.h"
#include "tasks/documents/ToolShop.h"
#include "town/DataMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kUnlock{19, 12};
constexpr TextKey kDocumentCount{34, 7};
constexpr TextKey kYouHave{34, 10};
constexpr TextKey kBuildFirst{34, 15};
constexpr TextKey kUsualReward{34, 20};
constexpr TextKey kWindfall{34, 21};

constexpr int kClerk = 22;
// View ids up to 9 have an animated figure; from 10 on SetSpNpc shows a picture.
constexpr int kLastViewWithFigure = 9;

const TaskRandom_Property& RowOf(const TaskRandomData& task)
{
    return *TaskRandom_Data::GetTaskRandom_DataByID(task.Id);
}

} // namespace

REGISTER_COMPONENT(Panel_TaskRandom);

void Panel_TaskRandom::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, TaskRandomBG_Obj, Speech_Obj, Dialog_Text, Top_Text, Tips_Text, Next_Obj, TaskRandomAnim);
    BIND(fields, IocnGold_Img, IocnDiam_Img, IocnSei_Img, Iocnmatch_Img, CURNeed_Text, NeedNum_Text);
    BIND(fields, Confirm_Btn, next_Btn, m_Figures, NpcIocnm_Img1, NpcIocnm_Img2);
    BIND(fields, Answer_Obj, AddAward_BG1_Obj, AddConfirm_Btn);
    BIND(fields, AddAward_BG2_Obj, Gettalk_Text, award_Text, awardTips_Text, GetConfirm_Btn, MoveAnim);
    BIND(fields, BuildConfirm_Obj, ShopName_Text, Build_Btn, Build_Test);
}

void Panel_TaskRandom::OnInit()
{
    const auto onTap = [this](const Ref<Button>& button, void (Panel_TaskRandom::*action)()) {
        Listen(button->Clicked, [this, action] {
            PlaySound(Sounds::kClick);
            (this->*action)();
        });
    };
    onTap(Build_Btn, &Panel_TaskRandom::Unlock);
    onTap(next_Btn, &Panel_TaskRandom::Skip);
    onTap(Confirm_Btn, &Panel_TaskRandom::Accept);
    onTap(GetConfirm_Btn, &Panel_TaskRandom::Collect);
    onTap(AddConfirm_Btn, &Panel_TaskRandom::OnComplete_Obj);
}

void Panel_TaskRandom::OnStart()
{
    APPStaticFunction::SetSpNpc(Next_Obj, kClerk);
}

void Panel_TaskRandom::OnShow()
{
    disposables.Clear();
    // Hiding on an answer page can start an entrance through NextShow; it must not run on into
    // this showing.
    TaskRandomAnim->Stop();
    if (mPanelData.isShopState)
        ShowTask();
    else
        ShowUnlockTerms();
}

void Panel_TaskRandom::OnHide()
{
    // The watches go first, so that settling below does not redraw the page through them.
    disposables.Clear();
    // Leaving is as good as the tap that an answer waits for.
    if (m_Page == Page::Nothing || m_Page == Page::Reward)
        OnComplete_Obj();
    SpriteMgr::UnloadCustomersSprite();
}

// The town goes on earning behind the panel.
void Panel_TaskRandom::OnUpdate()
{
    if (m_Page == Page::Unlock) {
        Build_Btn->SetInteractable(CurrentTown().Gold >= Documents::Terms().neeDgold);
    } else if (m_Page == Page::Task) {
        OnIsConfirmExp(curTask->ExpendTaskType, Documents::CostOf(*curTask));
        ShowHolding();
    }
}

void Panel_TaskRandom::TurnTo(Page page)
{
    m_Page = page;
    BuildConfirm_Obj->SetActive(page == Page::Unlock);
    TaskRandomBG_Obj->SetActive(page == Page::Task);
    Answer_Obj->SetActive(page == Page::Nothing || page == Page::Reward);
    AddAward_BG1_Obj->SetActive(page == Page::Nothing);
    AddAward_BG2_Obj->SetActive(page == Page::Reward);
}

// ---- Unlocking ----

void Panel_TaskRandom::ShowUnlockTerms()
{
    TurnTo(Page::Unlock);
    const TaskShopPre_Property& terms = Documents::Terms();
    const ShopData& shop = *Hub().GetShopDataByIndex(terms.shop);
    ShopName_Text->SetActive(!shop.IsOpen());
    ShopName_Text->SetText(LanguageMgr::GetTranstion(kBuildFirst, ShopTexts::Name(shop.m_ShopId)));
    Build_Btn->SetActive(shop.IsOpen());
    Build_Test->SetText(LanguageMgr::GetTranstion(kUnlock) + " [3]" + GetLongString(terms.neeDgold));
}

void Panel_TaskRandom::Unlock()
{
    if (!Hub().UseGold(Documents::Terms().neeDgold, true))
        return;
    Documents::Office().isState = true;
    // The office opens with a full stock. State and stock are set before RefreshLook, which reads
    // both.
    Documents::Office().num = Documents::Terms().num;
    Documents::StartRefilling();
    Hub().Object().GetInChildren<ToolShop>()->RefreshLook();
    Show(Panel_TaskRandomData{.isShopState = true});
}

// ---- The request ----

void Panel_TaskRandom::ShowTask()
{
    TurnTo(Page::Task);
    // A saved task is taken up again, so closing and reopening the panel does not draw a new
    // request. curTask must be set before the watches below, whose handlers read it.
    if (const auto& saved = Player().playerTaskRandomDic; saved.Empty())
        DrawTask();
    else
        curTask = saved.begin()->second;

    Listen(Player().Level.Changed(), [this] { ShowDocumentCount(); }).AddTo(disposables);
    Watch(Documents::Office().num, [this] { ShowDocumentCount(); }).AddTo(disposables);
    // Turns the accept button back on if an entrance was cut short while NextShow had it off.
    AnimComplete();
    // The last visitor falls silent once served, and asks again when a document arrives.
    Watch(Documents::Office().curTaskState, [this](DocumentState state) {
        Speech_Obj->SetActive(state == DocumentState::Offered);
        OnAnim();
    }).AddTo(disposables);
}

void Panel_TaskRandom::ShowDocumentCount()
{
    TaskRandomState& office = Documents::Office();
    const TaskShopPre_Property& terms = Documents::Terms();
    const int waiting = office.num;
    // With none waiting, the office takes the state of the visitor at hand, which is Accepted once
    // paid; with any waiting, that visitor is asking.
    office.curTaskState = waiting == 0 ? curTask->curState : DocumentState::Offered;
    // Skipping costs a document, so the last one can only be accepted: with 2 waiting, a skip
    // leaves 1 and the button goes off.
    next_Btn->SetInteractable(waiting > 1);
    Tips_Text->SetActive(waiting < 1);
    Top_Text->SetText(LanguageMgr::GetTranstion(kDocumentCount, waiting, terms.num, terms.numAdd));
}

int Panel_TaskRandom::GetExtractionTaskId()
{
    const auto& rows = TaskRandom_Data::TaskRandomDataArray;
    List<float> rates;
    for (const TaskRandom_Property& row : rows)
        rates.Add(row.rate);
    // The rates are in table order, so the drawn index picks the row: 2 gives the third row's id.
    // A negative index becomes id 0.
    const int drawn = DrawByWeight(rates, 1);
    const int id = drawn < 0 ? 0 : rows[drawn].id;
    Log::Info("抽到任务ID:" + std::to_string(id));
    return id;
}

void Panel_TaskRandom::DrawTask()
{
    curTask = std::make_shared<TaskRandomData>(GetExtractionTaskId());
    // The dictionary holds one task at a time, which is why ShowTask can take its first entry.
    Player().playerTaskRandomDic.Clear();
    Player().playerTaskRandomDic.Add(curTask->Id, curTask);
}

void Panel_TaskRandom::NextShow()
{
    if (Documents::Office().num <= 0)
        return AnimComplete();

    DrawTask();
    // The new task is already in curTask but stays unseen until OnAnim, so it must not be accepted
    // yet. SetEnabled is used because OnUpdate keeps calling SetInteractable, which would undo a
    // block made that way.
    Confirm_Btn->SetEnabled(false);
    TaskAnimEvent& events = *TaskRandomAnim->Get<TaskAnimEvent>();
    events.l_Action = [this] { OnAnim(); };
    events.l_ActionComplete = [this] { AnimComplete(); };
    TaskRandomAnim->Play("TaskRandomAnim");
}

void Panel_TaskRandom::OnAnim()
{
    const TaskRandom_Property& row = RowOf(*curTask);
    NeedShowSetting(curTask->ExpendTaskType, Documents::CostOf(*curTask));
    TxtShow(LanguageMgr::GetTranstion(row.describe), row.CD);
}

void Panel_TaskRandom::AnimComplete()
{
    Confirm_Btn->SetEnabled(true);
    next_Btn->SetEnabled(true);
    OnIsConfirmExp(curTask->ExpendTaskType, Documents::CostOf(*curTask));
}

void Panel_TaskRandom::SetSpNpc(int viewId)
{
    const bool hasFigure = viewId <= kLastViewWithFigure;
    for (const Ref<SceneObject>& figure : m_Figures) {
        figure->SetActive(hasFigure);
        if (hasFigure)
            SkeletonHelp::Show(figure, "npc_breath", "breath", true, std::to_string(viewId));
    }
    for (const Ref<Image>& picture : {NpcIocnm_Img1, NpcIocnm_Img2}) {
        picture->SetActive(!hasFigure);
        picture->SetSprite(hasFigure ? nullptr : SpriteMgr::GetRandomCus(viewId));
    }
}

void Panel_TaskRandom::TxtShow(const std::string& str, float time)
{
    // Stops a line still being typed, or two tweens would write to the same text.
    m_Typewriter.Kill();
    Dialog_Text->SetText("");
    // The time grows with the length: 40 characters at 0.05 take 2 seconds, at an even pace.
    m_Typewriter = TweenText(Dialog_Text, str, static_cast<float>(CharacterCount(str)) * time).Ease(Ease::Linear);
}

void Panel_TaskRandom::NeedShowSetting(eToolType type, const BigInt& num)
{
    SetSpNpc(RowOf(*curTask).viewId);
    IocnGold_Img->SetActive(type == eToolType::gold);
    IocnDiam_Img->SetActive(type == eToolType::Diamond);
    IocnSei_Img->SetActive(type == eToolType::science);
    Iocnmatch_Img->SetActive(type == eToolType::commodity);
    CURNeed_Text->SetText("X" + GetLongString(num));
    NeedNum_Text->SetActive(type != eToolType::exp);
    ShowHolding();
}

void Panel_TaskRandom::ShowHolding()
{
    const BigInt holding = Documents::Holding(curTask->ExpendTaskType);
    // The text is rebuilt only when the amount changes. An empty m_ShownHolding differs from any
    // amount, so the first call writes it.
    if (std::exchange(m_ShownHolding, holding) != holding)
        NeedNum_Text->SetText(LanguageMgr::GetTranstion(kYouHave) + GetLongString(holding));
}

void Panel_TaskRandom::OnIsConfirmExp(eToolType type, const BigInt& cost)
{
    Confirm_Btn->SetInteractable(Documents::Office().num > 0 && Documents::CanPay(type, cost));
}

bool Panel_TaskRandom::OnIsUSEExp(eToolType type, const BigInt& cost)
{
    return Documents::Pay(type, cost);
}

// ---- The answer ----

void Panel_TaskRandom::Skip()
{
    // Needs no test for zero, as the button works only while more than one document waits.
    --Documents::Office().num;
    NextShow();
}

void Panel_TaskRandom::Accept()
{
    // The count is tested first, so that without a document nothing is taken.
    if (Documents::Office().num <= 0 || !OnIsUSEExp(curTask->ExpendTaskType, Documents::CostOf(*curTask)))
        return;

    // The cost is paid, so the rewards are owed even if the game is closed on this page.
    curTask->curState = DocumentState::Accepted;
    // The task is captured by its own pointer, so the debt stays tied to it when DrawTask replaces
    // curTask. The document is used up here too, not on accepting, so the count stays the same
    // until the debt is settled.
    m_Settle = PendingRewards::Owe([task = curTask] {
        --Documents::Office().num;
        Documents::GiveRewards(*task);
    });
    next_Btn->SetEnabled(false);
    if (curTask->awardTyepIn == 0)
        return TurnTo(Page::Nothing);

    TurnTo(Page::Reward);
    GetConfirm_Btn->SetEnabled(true);
    Gettalk_Text->SetText(LanguageMgr::GetTranstion(RowOf(*curTask).name));
    awardTips_Text->SetText(LanguageMgr::GetTranstion(curTask->awardTyepIn == 1 ? kUsualReward : kWindfall));
    award_Text->SetText(Documents::DescribeRewards(*curTask));
}

void Panel_TaskRandom::Collect()
{
    GetConfirm_Btn->SetEnabled(false);
    // Settled before the flight, so the reward does not depend on the clip reaching its end. The
    // page stays on Reward meanwhile, so hiding still ends in OnComplete_Obj.
    m_Settle();
    PlaySound(Sounds::kReward);
    FlyTo();
}

void Panel_TaskRandom::FlyTo()
{
    MoveAnim->Get<TaskAnimEvent>()->l_Action = [this] { OnComplete_Obj(); };
    MoveAnim->Play("TaskR_MoveAnim");
}

void Panel_TaskRandom::OnComplete_Obj()
{
    // After Collect this adds nothing, as the debt is settled once. It does the work when there is
    // no reward, or when the player leaves without collecting. It must precede NextShow, which
    // tests the count.
    m_Settle();
    MoveAnim->Stop();
    TurnTo(Page::Task);
    NextShow();
}

} // namespace Pelcro
