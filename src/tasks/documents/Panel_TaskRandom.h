#pragma once

#include "data/save/TaskRandomData.h"
#include "engine/motion/Tween.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_TaskRandomData {
    bool isShopState = true; // False for the page that unlocks the office.
};

// The document office: a visitor asks a favour, and the player pays for it or sends them on. Either uses a document.
class Panel_TaskRandom : public PanelWith<Panel_TaskRandomData> {
public:
    // Draws a TaskRandom row by weight.
    static int GetExtractionTaskId();

    // Brings in the next visitor, if a document waits. Their entrance calls OnAnim and then AnimComplete.
    void NextShow();
    void OnAnim();
    void AnimComplete();

    // The visitor, the request and its cost. `time` is the seconds that one character takes.
    void SetSpNpc(int viewId);
    void TxtShow(const std::string& str, float time);
    void NeedShowSetting(eToolType type, const BigInt& num);

    // Whether the accept button is usable, and the payment itself, which says whether it took place.
    void OnIsConfirmExp(eToolType type, const BigInt& cost);
    static bool OnIsUSEExp(eToolType type, const BigInt& cost);

    // The reward's flight, and its end.
    void FlyTo();
    void OnComplete_Obj();

    void Describe(Fields& fields) override;

private:
    enum class Page { Unlock, Task, Nothing, Reward };

    void OnInit() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void TurnTo(Page page);
    void ShowUnlockTerms();
    void ShowTask();
    void ShowDocumentCount();
    void ShowHolding();
    void DrawTask();

    void Unlock();
    void Skip();
    void Accept();
    void Collect();

    Page m_Page = Page::Task;
    std::shared_ptr<TaskRandomData> curTask;
    // Uses up the accepted task's document and gives its rewards, once.
    Action m_Settle;
    std::optional<BigInt> m_ShownHolding;
    Tween m_Typewriter;
    Subscriptions disposables;

    // The task page.
    Ref<SceneObject> TaskRandomBG_Obj, Speech_Obj, Tips_Text, Next_Obj;
    Ref<SceneObject> IocnGold_Img, IocnDiam_Img, IocnSei_Img, Iocnmatch_Img;
    Ref<Text> Dialog_Text, CURNeed_Text, NeedNum_Text, Top_Text;
    Ref<Button> Confirm_Btn, next_Btn;
    Ref<ClipPlayer> TaskRandomAnim;

    // The visitor appears twice, asking and answering: as a figure, or as a picture if there is none.
    List<Ref<SceneObject>> m_Figures;
    Ref<Image> NpcIocnm_Img1, NpcIocnm_Img2;

    // The two answers, on one stage.
    Ref<SceneObject> Answer_Obj, AddAward_BG1_Obj, AddAward_BG2_Obj;
    Ref<Text> Gettalk_Text, award_Text, awardTips_Text;
    Ref<Button> AddConfirm_Btn, GetConfirm_Btn;
    Ref<ClipPlayer> MoveAnim;

    // The unlock page.
    Ref<SceneObject> BuildConfirm_Obj;
    Ref<Text> ShopName_Text, Build_Test;
    Ref<Button> Build_Btn;
};

} // namespace Pelcro
