/*
 * Converts between calendar fields and a count of ticks since the start of year 1. Fields from a
 * constructor or from text go through TicksOf, which rejects impossible dates, and a DateTime made
 * from ticks is range-checked by its constructor, including the results of arithmetic. The getters
 * go back from ticks to fields, so ticks are the only state.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// The first tick of year 10000, so the end is exclusive. It is 3,652,059 days after kFirstDay.
constexpr int64_t kEndTicks =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay;

chrono::year_month_day Calendar(int64_t ticks)
{
    // Division drops the time of day. It rounds toward zero, which is the right day only because
    // ticks are never negative.
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    // The ranges are checked before chrono sees the numbers, since its calendar types are narrower
    // than int and could turn a wild value into a plausible one.
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31) || !Within(hour, 0, 23) ||
        !Within(minute, 0, 59) || !Within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 30 February, or 29 February outside a leap
    // year.
    if (!date.ok())
        return std::nullopt;
    // For 0001-01-02T01:00:00 this is one day, 864,000,000,000, plus one hour, 36,000,000,000, or
    // 900,000,000,000 ticks.
    return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator)
{
    const List<std::string> parts = Split(text, separator);
    std::array<int, 3> numbers{};
    if (parts.size() != numbers.size())
        return std::nullopt;
    // A part that is no number becomes -1, which is out of range for every field and so is refused
    // by TicksOf.
    for (int i = 0; i < parts.Count(); ++i)
        numbers[i] = TryParseInt(parts[i]).value_or(-1);
    return numbers;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Written as a negated "less than" so that a NaN throws as well. The bound also keeps the
    // rounding below within int64_t.
    if (!(std::abs(seconds) * kTicksPerSecond < static_cast<double>(kEndTicks)))
        throw std::out_of_range(fmt::format("{} seconds is too long for a time span", seconds));
    // 1.2346 seconds round to 1235 ms, or 12,350,000 ticks.
    return TimeSpan(std::llround(seconds * 1000) * kTicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks) : m_Ticks(ticks)
{
    if (ticks < 0 || ticks >= kEndTicks)
        throw std::out_of_range("no such date and time");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TicksOf(year, month, day, hour, minute, second).value_or(-1))
{
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    const size_t mark = text.find('T');
    const auto date = ThreeNumbers(text.substr(0, mark), '-');
    // Without a 'T' the time is midnight, and the date part above is the whole text.
    const auto time = ThreeNumbers(mark == std::string_view::npos ? "0:0:0" : text.substr(mark + 1), ':');
    if (!date || !time)
        return std::nullopt;
    const auto [year, month, day] = *date;
    const auto [hour, minute, second] = *time;
    if (const auto ticks = TicksOf(year, month, day, hour, minute, second))
        return DateTime(*ticks);
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text)
{
    if (const auto value = TryParse(text))
        return *value;
    throw std::invalid_argument(fmt::format("'{}' is not a date", text));
}

std::string DateTime::ToString() const
{
    // Fractions of a second are left out, so reading the text back can give a slightly earlier
    // time.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar(m_Ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(m_Ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(m_Ticks).day()));
}

std::ostream& operator<<(std::ostream& out, DateTime value)
{
    return out << value.ToString();
}

} // namespace engine
