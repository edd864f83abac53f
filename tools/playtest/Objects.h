#pragma once

#include "playtest/Game.h"

#include <optional>

// Finding the game's objects by name, and where a finger has to go to reach them.
namespace playtest {

// Names down the tree; levels may be skipped. Of several matches the nearest shown one wins, and "Row[2]" is the third
// shown Row. Fails if there is none at all.
SceneObject& FindObject(std::string_view path);

// Where the object lies on the screen, or would if the screen were larger.
Rect ScreenRect(const SceneObject& object);

// Points the camera at an object of the town. False for one on the screen's canvas, or while the camera is held.
bool PanTo(const SceneObject& object);

// A point at which a tap reaches the object, as near its middle as can be, and what is in the way if there is none.
std::optional<Vec2> FindTapPoint(const SceneObject& object);
std::string DescribeObstacle(const SceneObject& object);
// The same at a glance, for sifting many objects: it tries only the middle, as the object was last laid out.
std::optional<Vec2> OpenMiddle(const SceneObject& object);

} // namespace playtest
