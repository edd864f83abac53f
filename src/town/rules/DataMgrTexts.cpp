/*
 * Formats time spans and coloured rich text from its arguments alone, without shared state.
 */
#include "town/rules/DataMgrTexts.h"

#include "engine/core/Format.h"

namespace Pelcro {

int64_t DataMgrTexts::GetDateDiffSeconds(DateTime timeStart, DateTime timeEnd)
{
    // Integer division drops the fraction toward zero: 1.9 seconds give 1, and -1.9 give -1.
    return (timeEnd - timeStart).Ticks() / TimeSpan::kTicksPerSecond;
}

std::string DataMgrTexts::GetDateDiff(DateTime timeStart, DateTime timeEnd)
{
    // An end already past becomes zero here, so no negative parts reach the clock.
    const TimeSpan left = std::max(timeEnd - timeStart, TimeSpan());
    const std::string clock = Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
    // Hours leaves out whole days, so 26 hours read 1D 02:00:00.
    return left.Days() == 0 ? clock : Format("{0}D {1}", left.Days(), clock);
}

std::string DataMgrTexts::GetColorfulText(std::string_view content_0, std::string_view color_0,
                                          std::string_view content_1, std::string_view color_1)
{
    // The colour precedes its text in the pattern, so the arguments are not in parameter order.
    return Format("<color=#{0}>{1}</color><color=#{2}>{3}</color>", color_0, content_0, color_1, content_1);
}

std::string DataMgrTexts::GetColorfulText(std::string_view content_0, std::string_view color_0, int size_0,
                                          std::string_view content_1, std::string_view color_1, int size_1)
{
    return Format("<size={0}><color=#{1}>{2}</color></size><size={3}><color=#{4}>{5}</color></size>", size_0, color_0,
                  content_0, size_1, color_1, content_1);
}

} // namespace Pelcro
