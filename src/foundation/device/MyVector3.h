#pragma once

namespace Pelcro {

// Three plain floats.
struct MyVector3 {
    float x = 0, y = 0, z = 0;
};

} // namespace Pelcro
