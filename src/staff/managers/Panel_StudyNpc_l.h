#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
} // namespace engine

namespace Pelcro {

class UpStarNpc;

// One manager: what the next star brings and costs, and the buttons to rest and to replace.
//
//     UIMgr::ShowPanel<Panel_StudyNpc_l>()->StudyNpcId(managerId);
class Panel_StudyNpc_l : public UIBase {
public:
    static constexpr int kNotFromResearch = -1;

    // The type is the research column whose award card was tapped.
    void StudyNpcId(int i, int type = kNotFromResearch);

    void OnStudyNpcButtonDiam();
    void OnIonfirmJobBut();
    void OnCancelJobBut();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void ShowManager();
    void ShowAffordability();
    void OnCloseClick();
    void OnRestClick();
    void OnReplaceClick();

    Ref<UpStarNpc> HeadTOP_img;
    Ref<Button> Study_Btn, Rest_Btn, Replace_Btn, Close_Btn;
    Ref<Text> Diam_Text, NpcStudyAtrNum_Text, StudySalaryNum_Text, Tips_Text;
    Ref<SceneObject> Stud_Text, StudyBut_Text, Diam_Obj, lowBut_Obj, NpcShow_Obj;
    Ref<ParticleSystem> m_StarBurst;

    int id = kNoId;
    int showType = kNotFromResearch;
    int ShopId = kNoId; // The shop that the manager ran when the panel opened.
    Color m_DefaultColor;
    BigInt m_Price;
};

} // namespace Pelcro
