#pragma once

#include "engine/core/List.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct Panel_NewsData {
    List<std::string> m_ContentList;
    int shopId = 0;
    int mapId = 0; // The player's MapIndex when the news broke.
};

// The newspaper that whirls in when a plot becomes ready to build on. It goes away by itself.
class Panel_News : public PanelWith<Panel_NewsData> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    // The paper has landed.
    void Eve();
    void Stamp();

    Ref<SceneObject> AnimPos_Obj, AnimPd_Obj;
    Ref<Text> AnimTitle_Text;
    Ref<Button> Left_Btn, Right_Btn;
    Observable<int> m_Index{0};
    Subscriptions disposables;
};

} // namespace Pelcro
