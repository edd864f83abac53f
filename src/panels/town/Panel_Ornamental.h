#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
}

namespace Pelcro {

class OrnamentalItem;

struct Panel_OrnamentalData {};

// Sells the town's ornaments, one row to a kind.
class Panel_Ornamental : public PanelWith<Panel_OrnamentalData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;

    Ref<OrnamentalItem> Balloon, Icecream, Hotdog, Airship;
    Ref<Button> Close_Btn;
};

} // namespace Pelcro
