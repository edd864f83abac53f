#pragma once

#include "playtest/Game.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

// One line of a script being carried out: the game, where to print, and the words that stand for the capitals of the
// command's form, in order.
struct Call {
    Game& game;
    std::ostream& out;
    std::vector<std::string> arguments;

    // They fail on anything but a number that is not negative.
    double Number(std::size_t index) const;
    int Count(std::size_t index) const;
    // Two arguments, which count pixels from the top left, as a point in screen space.
    Vec2 Point(std::size_t index) const;
};

// A command of the script language. Defining one at namespace scope adds it:
//
//     const Command kWait("wait SECONDS", [](Call& call) { call.game.Wait(call.Number(0)); });
//
// A word of the form in capitals takes any word; the others must be written as they stand.
class Command {
public:
    Command(std::string_view form, std::function<void(Call&)> action);
};

// The forms of all commands, one a line.
std::string ListCommands();

// What the command `restart` throws. The game can start only once in a process, so it takes another to carry on.
struct Restart {
    double secondsAway = 0;
    int line = 0;
};

// Runs one command a line. A # that begins a word begins a comment, and double quotes make several words one. A failure
// is thrown again with the script's name and the line, counted on from `linesDone`.
void RunScript(Game& game, std::istream& script, std::string_view name, std::ostream& out, int linesDone = 0);

} // namespace playtest
