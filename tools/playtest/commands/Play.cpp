/*
 * Sets the bot to play for a time, for a number of moves or until a condition holds, with a new
 * Bot and the game's journal file for each command.
 */
#include "playtest/Members.h"
#include "playtest/Script.h"
#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

const Command kPlay("play SECONDS", [](Call& call) { Bot(call.game, call.game.JournalFile()).Play(call.Number(0)); });

const Command kPlayMoves("play COUNT moves",
                         [](Call& call) { Bot(call.game, call.game.JournalFile()).PlayMoves(call.Count(0)); });

const Command kPlayUntil("play until MEMBER OP VALUE within SECONDS", [](Call& call) {
    // Reads the member afresh at each call. Only the words in capitals are arguments, so SECONDS
    // is number 3.
    const auto holds = [&words = call.arguments] { return MemberHolds(words[0], words[1], words[2]); };
    Bot(call.game, call.game.JournalFile()).PlayUntil(holds, call.Number(3));
});

} // namespace
} // namespace playtest
