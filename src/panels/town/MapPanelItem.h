#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class ChangeImageByStatus;
struct Map_Property;

enum class MapEntryState { Unreachable = -1, Locked, ForSale, Unlocked, Visited };

// One town of the map list.
class MapPanelItem : public Component {
public:
    Observable<MapEntryState> m_Status{MapEntryState::Locked};

    // At every show.
    void Init(int mapId, MapEntryState status);
    // Opens the town, without payment.
    void Unlock();
    // Plays the town's comic, and then goes there.
    void ChangeMap();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { disposable.Clear(); }

    const Map_Property& m_MapData() const;
    void ShowLook(MapEntryState state);
    void ShowButtons(MapEntryState state);
    void Buy();

    Ref<ChangeImageByStatus> m_Bg;
    Ref<Image> m_MapImage;
    Ref<Text> m_MapNameText, m_MapDetailText, m_LevelText, m_MapLockedText, m_WarningText, isGold_Text;
    Ref<Button> m_ChangeMapButton, m_UnlockMapButton;
    Ref<SceneObject> m_CurrentObj;
    Color m_MapNameColor, m_MapDetailColor, m_DarkColor;

    int m_MapId = 0;
    Subscriptions disposable;
};

} // namespace Pelcro
