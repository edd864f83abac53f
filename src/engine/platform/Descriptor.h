#pragma once

#include <unistd.h>

namespace engine {

// Owns a file descriptor. A negative one, as a failed call returns, tests as false.
class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (m_Number >= 0)
            close(m_Number);
    }

    int Number() const { return m_Number; }
    explicit operator bool() const { return m_Number >= 0; }

private:
    int m_Number;
};

} // namespace engine
