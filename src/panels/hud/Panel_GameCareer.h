#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class CustomerShow;

// The career book: a page of the visitors that this town's levels bring, and a page of achievements.
class Panel_GameCareer : public UIBase {
public:
    // Turns to the achievements.
    void AchBtnOnCk() { ShowPage(Page::Achievements); }
    void GetAchievementOnRedDot();

    void Describe(Fields& fields) override;

private:
    enum class Page { Career, Achievements };

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override { GetAchievementOnRedDot(); }

    void ShowPage(Page page);
    void ShowLevel();
    void ShowCustomers();

    Ref<Text> MapLv_Text, gold_Text, Up_Text;
    Ref<Button> GameImg_Btn, Ach_Btn, Close_Btn;
    Ref<SceneObject> Career_Obj, Panel_Achi_Obj, dot_Obj;
    SpritePtr btnMax, btnMin; // A selected tab, and the other.

    Ref<CustomerShow> Npc_Com;
    OrderedMap<int, Ref<CustomerShow>> Npc; // By customer kind.
};

} // namespace Pelcro
