#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "tutorial/DialogInfo.h"

#include <span>

namespace Pelcro {
class IPick;
namespace Shopping {
class Shop;
}
} // namespace Pelcro

// The moves that the tutorial's steps are written in.
namespace Pelcro::Stagecraft {

void BlockTaps();
void UnblockTaps();
void FocusOn(Target target);
void ClearFocus();
// Gives the taps and the camera back.
void ReleasePlayer();

// The shop that the lessons are about, open to taps.
Shopping::Shop& FirstShop();

// Each has its lines said, and ends when the player has read them. The second waits until only the HUD is showing.
Routine Say(Dialog lines, bool bySide = false);
Routine SayOverHud(Dialog lines);
Routine Say(NpcType speaker, std::string_view line, bool bySide = false);
Dialog Lines(NpcType speaker, std::span<const std::string_view> keys);

// Holds the camera on `sight` and has the player tap the building. It never ends: the building's panel closes the step,
// and if the player gets away from the panel before that, the guide comes back.
Routine LeadTo(Ref<IPick> building, Ref<SceneObject> sight, Ref<SceneObject> guidePos);
Routine LeadToFirstShop();

} // namespace Pelcro::Stagecraft
