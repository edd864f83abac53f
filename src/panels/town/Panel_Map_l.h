#pragma once

#include "engine/core/List.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class MapPanelItem;

struct Panel_Map_lData {
    // Towns that the player has the level for are unlocked without payment.
    bool m_Unlock = false;
};

// The list of towns, where the player unlocks them and travels between them. It must be preloaded.
class Panel_Map_l : public PanelWith<Panel_Map_lData> {
public:
    void UpdateUnlocked();

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnPreLoad() override;
    void OnShow() override;
    void OnHide() override;

    void Init(bool unlock);
    void Promote(bool unlock);
    void ShowExperience(float smile);

    Ref<MapPanelItem> m_ItemModel;
    List<Ref<MapPanelItem>> m_MapPanelItemList;
    Ref<SceneObject> MapItemRoot_Trans;
    Ref<Text> UnlockTitle_Text, Level_Text;
    Ref<Image> Level_Img;
    Ref<Button> Close_Btn;
    Observable<int> m_UnlockCount{0};
    Subscriptions disposables;
};

} // namespace Pelcro
