#pragma once

#include "engine/platform/Descriptor.h"

#include <filesystem>

namespace engine {

// Keeps two running games from writing the same saves. The lock ends with this object, or with the process.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& folder);

    // A folder that cannot be locked at all counts as free, so that the game still starts.
    bool IsHeldElsewhere() const { return m_HeldElsewhere; }

private:
    Descriptor m_Folder;
    bool m_HeldElsewhere;
};

} // namespace engine
