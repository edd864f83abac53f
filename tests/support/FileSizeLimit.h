#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file can grow beyond a size: a writer is told that the file would be too large.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, void (*atLimit)(int) = SIG_IGN)
    {
        std::signal(SIGXFSZ, atLimit);
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};
