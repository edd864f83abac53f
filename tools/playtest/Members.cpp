/*
 * Lets a script read, write and compare the player's saved members by path. The commands are
 * constants built before main, and each passes its words to the member functions. MemberHolds does
 * the comparing and can also be called from other code.
 */
#include "playtest/Members.h"

#include "data/Player.h"
#include "engine/serial/MemberPath.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <ostream>

namespace playtest {
namespace {

using Pelcro::Player;

const Command kGet("get MEMBER", [](Call& call) { call.out << GetMember(Player(), call.arguments[0]) << '\n'; });

const Command kSet("set MEMBER VALUE", [](Call& call) { SetMember(Player(), call.arguments[0], call.arguments[1]); });

const Command kExpect("expect MEMBER OP VALUE", [](Call& call) {
    const std::string& member = call.arguments[0];
    const std::string& op = call.arguments[1];
    const std::string& value = call.arguments[2];
    if (!MemberHolds(member, op, value))
        throw Failure(fmt::format("{} is {}, expected {} {}", member, GetMember(Player(), member), op, value));
});

} // namespace

bool MemberHolds(std::string_view member, std::string_view op, std::string_view value)
{
    const std::partial_ordering order = CompareMember(Player(), member, value);
    // Works out all six answers and then picks one by name: for 40 against 50, !=, < and <= hold.
    // An unordered result satisfies only !=.
    const std::pair<std::string_view, bool> answers[] = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                         {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    for (const auto& [name, holds] : answers)
        if (name == op)
            return holds;
    // An unknown operator throws instead of answering false, so that a typing error is not taken
    // for an unmet expectation.
    throw Failure(fmt::format("{} is not a comparison", op));
}

} // namespace playtest
