#pragma once

#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"
#include "staff/managers/StaffOpener.h"
#include "tutorial/guides/PanelGuide.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class JobNpc;

// The candidates for hire, and the button that draws new ones.
//
//     UIMgr::ShowPanel<Panel_JobsNpc_l>()->AddShop(shopId, StaffOpener::ShopPanel);
class Panel_JobsNpc_l : public UIBase {
public:
    // Whoever is hired will take charge of this shop.
    void AddShop(int ShopId, StaffOpener type);

    void DialogShowBut(const JobNpc& card);
    void OnCloseBtn();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnGuide();
    void OnConfirmBut();
    void PutHireInCharge() const;

    // The cards.
    void NpcShow(bool shown);
    void RevealCandidates();
    Routine FlipIn(Ref<JobNpc> card, int place);
    void EndReveal();

    // New candidates.
    void Refresh();
    void WatchRefreshTimer();
    void ShowRefreshOffer();
    void ShowRefreshPrice() const;

    Ref<JobNpc> GameObj_obj; // The cards' model.
    Ref<Button> Advanced_Btn, Close_Btn;
    Ref<Text> GameDiamonds_Text, Diamonds_Text, TimeCD_Text, Time_Text, AllNpc_Text;
    Ref<SceneObject> BtnDiamonds_Obj, Make_Obj, m_EmptyDesk;

    OrderedMap<int, Ref<JobNpc>> NPCobj; // By manager id.
    int m_StillWrapped = 0;              // Cards that have yet to finish flipping in.
    int NpcDataId = kNoId;               // Whose hire button was pressed last.
    int m_ShopId = kNoId;
    StaffOpener m_type = StaffOpener::None;
    Subscription m_TimerWatch;
    PanelGuide m_Guide{*this};
};

} // namespace Pelcro
