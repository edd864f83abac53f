#pragma once

#include "engine/core/Decimal.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

enum class BossDialogType { Arrival, Satisfied, Unsatisfied };

struct Panel_BossDialogData {
    Action m_Action = {}; // Runs when the dialog hides.
    BossDialogType type = BossDialogType::Arrival;
};

// What the boss customer says on arriving and on leaving. The player's tap begins the visit, or ends it.
class Panel_BossDialog : public PanelWith<Panel_BossDialogData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    bool HasSpeaker() const;
    std::string Line() const;
    void Confirm();
    void BossInstance() const;
    static void Removed();

    Ref<Image> NPC_Img;
    Ref<Text> Name_Text, Dialog_Text;
    Ref<Button> Dialog_Btn;

    Decimal hp; // The purse of the boss who was announced.
    Action ConfirmAction;
    bool m_HoldsNotices = false;
};

} // namespace Pelcro
