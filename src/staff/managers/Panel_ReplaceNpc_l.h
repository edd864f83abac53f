#pragma once

#include "data/Kinds.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"
#include "staff/managers/StaffOpener.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class ReplaceNpc;

// One manager on top, and below all who could take that manager's place: first the idle, then those at work.
class Panel_ReplaceNpc_l : public UIBase {
public:
    // Right after showing the panel. The shop is kNoId for a manager who works nowhere.
    void MyEeceiveNpcIdTop(int i, int shopId, StaffOpener v);

    // The cards' buttons.
    void OnReplaceNpcObjBtn(const ReplaceNpc& card);
    static void OnStudyObjBtn(const ReplaceNpc& card);

    void Describe(Fields& fields) override;

private:
    using Cards = OrderedMap<int, Ref<ReplaceNpc>>;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseClick();
    void OnHireClick() const;

    // False when the top place was empty, so that nobody has left it.
    bool IsReplaceNpcData(int NpcID, int m_DataID) const;
    void OnNpcInfo();
    void DictonarySort(List<int> managers, Cards& cards);
    void OnInstantiate(int npcId, int numChild);

    Ref<ReplaceNpc> HeadTop_Obj;
    Ref<ReplaceNpc> unusedNpc_obj, workingNpc_obj; // The cards' models.
    Ref<SceneObject> GroupType1_Obj, GroupType2_Obj, JonIocn_Obj, workingTips_Text, m_HireRow;
    Ref<Text> Title_Text;
    Ref<Button> Job_Btn, Close_Btn;

    Cards idleingNPCobj, workingNPCobj;
    int curNpcId = kNoId; // Who was on top when the panel opened.
    int m_ShopId = kNoId;
    StaffOpener addUIType = StaffOpener::ShopPanel;
};

} // namespace Pelcro
