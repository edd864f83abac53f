#pragma once

#include "playtest/Game.h"

// Doing as the game's stories, dialogs and guides ask, from what is on the screen alone.
namespace playtest {

// Makes the one tap that is being asked for; false if none is, or it cannot be made yet.
bool FollowGuidance(Game& game);

// Closes the frontmost panel; false if none can be closed yet. The second also waits a moment.
bool DismissFrontPanel(Game& game);
void CloseFrontPanel(Game& game);

// Follows all guidance, and closes whatever else comes up, until the tutorial has come to that step.
void FollowTutorialTo(Game& game, int step, double patience = 600);

} // namespace playtest
