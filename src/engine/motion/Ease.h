#pragma once

#include <string_view>

namespace engine {

// How a motion spends its time between start and end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Makes the Back eases swing a tenth past their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The progress at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Lets templates name an ease.
void ParseValue(std::string_view name, Ease& ease);

} // namespace engine
