#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <filesystem>
#include <string>

// While it lives, a folder is a file system of its own with room for a few pages: to a writer that needs more, the
// disk is full. Only this process sees it. That takes root, and a process with one thread: where it cannot be had,
// Mounted() is false, and the test skips.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, size_t bytes) : m_Folder(std::move(folder))
    {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        const std::string size = "size=" + std::to_string(bytes);
        m_Mounted = mount("tmpfs", m_Folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk()
    {
        if (m_Mounted)
            umount2(m_Folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return m_Mounted; }

private:
    std::filesystem::path m_Folder;
    bool m_Mounted = false;
};
