#pragma once

#include "playtest/Game.h"

// What a player sees of the screen.
namespace playtest {

// A showing panel, or an object in it: "Panel_Shop/m_Capacity/Upgrade". Absent while the panel is not showing.
Ref<SceneObject> OnPanel(std::string_view path);

// Whether an object is shown and, if it is a control, not grey.
bool IsLive(const Ref<SceneObject>& object);

// The names of the panels that are showing over the HUD, in the order they were shown.
std::vector<std::string> PanelsOverHud();

// Whether the player has the town and its HUD to themselves.
bool IsTownFree();

} // namespace playtest
