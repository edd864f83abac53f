#pragma once

#include "foundation/ui/UIBase.h"
#include "tutorial/DialogInfo.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_DialogData {
    Dialog m_DialogContent;
    // Runs after the last line, before the box hides.
    Action m_Action = {};
    // The box goes with a guide: taps beside it get through, and it has no button of its own.
    bool m_Guide = false;
    // The box stands high on the screen; otherwise it is moved up by m_Posy.
    bool m_DialogBySide = false;
    int m_Posy = 0;
};

// The box through which the town's characters talk, a line a tap:
//
//     UIMgr::ShowPanel<Panel_Dialog>({{DialogInfo(kGreeting, NpcType::Img_Mouse)}, afterwards}, UIMgr::OverHud());
class Panel_Dialog : public PanelWith<Panel_DialogData> {
public:
    void Init(Dialog dialog, bool guide, Action action, bool bySide, int typePos);
    void LoadNpc(const DialogInfo* info);

    // Moves the box below or above this part of the screen, if it would cover it.
    void KeepClearOf(const Rect& area);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void ShowLine();
    void Finish();

    Dialog m_DialogInfos;
    int m_Index = 0;
    Action ConfirmAction;

    Ref<Image> m_Block;
    Ref<CanvasGroup> m_DialogCanvasGroup;
    Ref<SceneObject> DialogRoot_Trans, NPC_Skeleton, Confirm_Btn, Surroundings;
    Ref<Button> Dialog_Btn;
    Ref<Text> Dialog_Text, DialogName_Text;
    Ref<Image> NPC_Img;
};

} // namespace Pelcro
