/*
 * Recovers event names from the text of ANALYTICS_EVENTS. The list is parsed once, on the first
 * EventName call, and kept for later lookups.
 */
#include "ads/EvenType.h"

#include "engine/core/Strings.h"
#include "foundation/Prelude.h"

#include <map>

#define QUOTED(...) #__VA_ARGS__
// The extra step is needed because # does not expand its argument: QUOTED alone would yield the
// text ANALYTICS_EVENTS.
#define EXPANDED_AND_QUOTED(list) QUOTED(list)

namespace Pelcro {
namespace {

// Numbers the members as the compiler does.
std::map<int, std::string> ReadNames()
{
    std::map<int, std::string> names;
    int number = 0;
    for (const std::string& member : Split(EXPANDED_AND_QUOTED(ANALYTICS_EVENTS), ',')) {
        const List<std::string> nameAndNumber = Split(member, '=');
        // "shop0_lv = 8" restarts the count at 8, so shop1_lv gets 9.
        if (nameAndNumber.Count() > 1)
            number = ParseInt(nameAndNumber[1]);
        names[number++] = Trim(nameAndNumber[0]);
    }
    return names;
}

} // namespace

std::string EventName(EvenType event)
{
    static const std::map<int, std::string> names = ReadNames();
    const int number = static_cast<int>(event);
    const auto found = names.find(number);
    return found != names.end() ? found->second : std::to_string(number);
}

} // namespace Pelcro
