/*
 * Tells the time from a replaceable source, which is the device's own until another is set. The
 * tamper-proof time adds the time since boot to a remembered moment of boot, so that a later
 * change of the system's clock does not reach it. That moment is held in memory and in a file,
 * both tied to the identifier of the boot, and is worked out afresh when the identifier differs.
 */
#include "engine/platform/Clock.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <fmt/format.h>

#include <ctime>
#include <sstream>

namespace engine {
namespace {

constexpr int64_t kNanosecondsPerTick = 100;

class DeviceClock : public ClockSource {
public:
    DateTime Utc() const override { return DateTime::UnixEpoch() + Read(CLOCK_REALTIME); }
    TimeSpan SinceBoot() const override { return Read(CLOCK_BOOTTIME); }
    std::string BootId() const override { return m_BootId; }

    TimeSpan ZoneOffset(DateTime utc) const override
    {
        const time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
        tm local{};
        localtime_r(&seconds, &local);
        return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
    }

private:
    static TimeSpan Read(clockid_t clock)
    {
        timespec time{};
        clock_gettime(clock, &time);
        // Half a second is 500,000,000 ns, which become 5,000,000 ticks. A remainder below 100 ns
        // is dropped.
        return TimeSpan(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
    }

    static std::string ReadBootId()
    {
        const std::string text = Files::Read("/proc/sys/kernel/random/boot_id").value_or("");
        // The line end has to go, because the identifier is compared with one that was read back
        // as a single word. An unreadable file gives an empty identifier.
        return text.substr(0, text.find('\n'));
    }

    std::string m_BootId = ReadBootId();
};

// When this boot began, by the system's clock as it stood the first time the game ran in it.
struct Anchor {
    std::string bootId;
    DateTime bootTime;
};

std::shared_ptr<ClockSource> currentSource;
Anchor anchor;

const ClockSource& Source()
{
    if (!currentSource)
        currentSource = std::make_shared<DeviceClock>();
    return *currentSource;
}

Anchor FindAnchor(const std::string& bootId)
{
    const std::filesystem::path file = Folders::Data() / "clock-anchor";
    // The anchor is one short line. A larger file is taken for a damaged one, unread.
    constexpr size_t kMostBytes = 4096;
    std::istringstream stored(Files::Read(file, kMostBytes).value_or(""));
    std::string storedId;
    int64_t ticks = 0;
    // The bounds keep a damaged number from becoming an impossible date. An anchor from another
    // boot also falls through and is replaced.
    if (stored >> storedId >> ticks && storedId == bootId && ticks > 0 && ticks < DateTime(9000, 1, 1).Ticks())
        return {bootId, DateTime(ticks)};

    // With the clock at 12:00 and the device up for two hours, the boot began at 10:00.
    const DateTime bootTime = Source().Utc() - Source().SinceBoot();
    if (const std::error_code error = Files::Replace(file, fmt::format("{} {}\n", bootId, bootTime.Ticks())))
        Log::Warning("the clock's anchor was not stored: " + error.message());
    return {bootId, bootTime};
}

DateTime ToLocal(DateTime utc)
{
    return utc + Source().ZoneOffset(utc);
}

} // namespace

void ManualClock::Advance(TimeSpan span)
{
    m_Now += span;
    m_SinceBoot += span;
}

void ManualClock::Boot(std::string id)
{
    m_BootId = std::move(id);
    m_SinceBoot = {};
}

DateTime Clock::Now()
{
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow()
{
    return Source().Utc();
}

DateTime Clock::TamperProofNow()
{
    const std::string bootId = Source().BootId();
    // Without an identifier no anchor can be matched to this boot.
    if (bootId.empty())
        return Now();
    if (anchor.bootId != bootId)
        anchor = FindAnchor(bootId);
    // Only the moment of boot is held fast. The zone's offset is still asked for each time.
    return ToLocal(anchor.bootTime + Source().SinceBoot());
}

void Clock::Use(std::shared_ptr<ClockSource> source)
{
    currentSource = std::move(source);
    // The old anchor belongs to the old source, and would be kept if both gave the same boot
    // identifier.
    anchor = {};
}

} // namespace engine
