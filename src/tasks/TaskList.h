#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace Pelcro {

// What the lists of daily tasks and of achievements share: rewards that wait come first, and what is done comes last.
namespace TaskList {

void Place(SceneObject& row, bool isClaimable, bool isDone);
// Shrinks the row away and brings it back at the end of its list.
void SendToEnd(SceneObject& row);
// A list that was left nearly at its top stays as it is.
void Rewind(ScrollView& list);

} // namespace TaskList

} // namespace Pelcro
