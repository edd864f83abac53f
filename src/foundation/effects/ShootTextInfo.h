#pragma once

#include "engine/scene/ParseValue.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Prelude.h"

namespace Pelcro {

enum class TextAnimationType { None, Normal, Burst };
TEMPLATE_ENUM(TextAnimationType, None, Normal, Burst);

enum class TextMoveType {
    None,
    Up,
    Down,
    Left,
    Right,
    LeftUp,
    LeftDown,
    RightUp,
    RightDown,
    LeftParabola,
    RightParabola
};
TEMPLATE_ENUM(TextMoveType, None, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown, LeftParabola,
              RightParabola);

// What a floating number is about. Cirt is a critical sale.
enum class TextPosType { Normal, Cirt, Station, InventoryAdd, InventoryReduce };

// A request for one floating number.
struct ShootTextInfo {
    std::string content;
    TextAnimationType animationType = TextAnimationType::None;
    TextMoveType moveType = TextMoveType::None;
    float delayMoveTime = 0;
    int size = 0;
    // The object that it rises from.
    Ref<SceneObject> cacheTranform;
    float initializedVerticalPositionOffset = 0;
    float initializedHorizontalPositionOffset = 0;
    Color color;
    Color outline;
    bool cirt = false;
};

} // namespace Pelcro
