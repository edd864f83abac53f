#pragma once

#include <string>
#include <vector>

namespace Pelcro {

// Hands an event to the two analytics services that take events.
class GameEvenMgr {
public:
    // The parameters are a key, its value, the next key, and so on.
    static void SendGameEven(const std::string& evenName, const std::vector<std::string>& evenParams);
};

} // namespace Pelcro
