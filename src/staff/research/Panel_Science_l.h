#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"
#include "staff/research/Research.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class ScienNpc;
class TechItem;

// Research: the three columns of items, and above them the selected one with the button that starts it.
class Panel_Science_l : public UIBase {
public:
    Observable<int> scineceId{kNoId}; // The selected item.

    // Grant the manager whom a finished item brings. The second skips items that are unfinished or have none left to
    // give.
    static void IsGetAward(int scienId);
    static void OnConfirmBut(const List<int>& tipsId);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnPreLoad() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnCloseClick();

    void ShowAwardCard(int id);
    void FitSheet() const;
    static int DefaultSelection();

    // The selected item.
    void ShowSelection(int id);
    void ShowRunning(int id);
    void ShowPrice(int id);
    void OnStartClick();
    static bool Pay(const Science_Property& row);
    void OnUnlock();

    Ref<SceneObject> m_Sheet;        // What scrolls.
    List<Ref<SceneObject>> m_Groups; // Its columns.
    Ref<TechItem> m_EntryModel;
    Ref<ScienNpc> m_CardModel;
    OrderedMap<int, Ref<TechItem>> m_TechItemListId;
    OrderedMap<int, Ref<ScienNpc>> m_NpcId; // By item id too.

    Ref<Image> TechIocn_Img, CD_Img;
    Ref<Text> name_Text, Att_Text, topSei_Text, diamondCur_Text, Tips_Text, CD_Text, diamond_Text, Kjd_Text;
    Ref<SceneObject> bar_Obj;
    Ref<Button> ScienceTop_Btn, GoOK_Btn, BtnClose_Btn;
    Color m_DefaultColor;
};

} // namespace Pelcro
