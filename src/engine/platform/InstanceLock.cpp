#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace engine {

// Locking the folder itself leaves no file behind, and works where nothing can be written.
InstanceLock::InstanceLock(const std::filesystem::path& folder)
    : m_Folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_HeldElsewhere(m_Folder && flock(m_Folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
{
}

} // namespace engine
