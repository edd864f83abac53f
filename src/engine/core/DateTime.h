#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

    // These round to the nearest millisecond.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The components of its clock reading, negative for a negative span.
    int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

    // Its whole length.
    constexpr int64_t Ticks() const { return m_Ticks; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
    TimeSpan Abs() const { return m_Ticks < 0 ? -*this : *this; }

    TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

// A date and time of day in the years 1 to 9999, with no time zone. Leaving that range throws std::out_of_range.
// The default value is the minimum, 0001-01-01 at midnight. The current time comes from the platform's clocks.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    // "2027-01-04" or "2027-01-04T09:00:00", with spaces allowed around the numbers. Parse throws for anything else.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    std::string ToString() const;

    // Components. Date is the same day at midnight.
    constexpr int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }

    // Arithmetic.
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

std::ostream& operator<<(std::ostream& out, DateTime value);

} // namespace engine
