#pragma once

#include "engine/render/Painter.h"

// Ways of drawing that several graphics share.
namespace engine::Shapes {

// Stretches the middle of a picture and keeps its borders, which shrink together where the place is too small.
void DrawSliced(Painter& painter, const SpritePtr& sprite, const Rect& place, const Paint& paint);

// The share of a picture that a clock's hand sweeps from the top.
void DrawSweep(Painter& painter, const SpritePtr& sprite, const Rect& place, float share, const Paint& paint);

// A piece of a ring with smooth rims, between two shares of a clockwise turn from the top.
void FillArc(Painter& painter, Vec2 centre, float innerRadius, float outerRadius, float from, float to, Color color);

} // namespace engine::Shapes
