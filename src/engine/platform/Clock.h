#pragma once

#include "engine/core/DateTime.h"

#include <memory>
#include <string>

namespace engine {

// The device's own clocks, which tests replace.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    virtual DateTime Utc() const = 0;
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
    // Counts through sleep, and cannot be set.
    virtual TimeSpan SinceBoot() const = 0;
    // Differs from one boot to the next. Empty if unknown.
    virtual std::string BootId() const = 0;
};

// Clocks that stand still until they are moved. Their zone is UTC.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(DateTime start) : m_Now(start) {}

    // Time passes.
    void Advance(TimeSpan span);
    // The user sets the date.
    void SetSystemTime(DateTime now) { m_Now = now; }
    // Until this is called there is no boot to hold on to, and the tamper-proof clock follows the system's.
    void Boot(std::string id);

    DateTime Utc() const override { return m_Now; }
    TimeSpan ZoneOffset(DateTime) const override { return {}; }
    TimeSpan SinceBoot() const override { return m_SinceBoot; }
    std::string BootId() const override { return m_BootId; }

private:
    DateTime m_Now;
    TimeSpan m_SinceBoot;
    std::string m_BootId;
};

// The date and time. For the time that frames take, ask the world.
namespace Clock {

// The system's clock, in the local zone and in UTC.
DateTime Now();
DateTime UtcNow();
// Local time that ignores changes of the system's clock for as long as the device stays up, across runs of the game.
DateTime TamperProofNow();

// Null brings back the device's clocks.
void Use(std::shared_ptr<ClockSource> source);

} // namespace Clock
} // namespace engine
