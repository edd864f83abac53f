/*
 * Carries out scripts, one command a line, against the running game. Command objects fill a shared
 * map from form to action, and RunScript splits each line into words and hands them to RunCommand.
 * That looks for a form that fits and calls its action with a Call, whose methods turn words into
 * numbers and points. An exception from a command leaves as a Failure that names the script and
 * the line, except Restart, which passes through with its line filled in.
 */
#include "playtest/Script.h"

#include "playtest/Labels.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

namespace playtest {
namespace {

// Keeps every number within what frames, counts and the calendar can hold.
constexpr double kLargestNumber = 2e9;

// By form.
std::map<std::string, std::function<void(Call&)>>& Commands()
{
    // Built on the first call, so a Command defined at namespace scope in another file can
    // register itself whatever the order in which the files are initialised.
    static std::map<std::string, std::function<void(Call&)>> commands;
    return commands;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Blanks are skipped before the peek, so a # counts as a comment only where a word would
    // begin: "a#b" stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

// The arguments, if the words fit the form.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& form,
                                              const std::vector<std::string>& words)
{
    if (form.size() != words.size())
        return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // The first letter alone decides. The form "wait SECONDS" matched with "wait 5" gives the
        // single argument "5".
        if (std::isupper(form[i].front()))
            arguments.push_back(words[i]);
        else if (form[i] != words[i])
            return std::nullopt;
    }
    return arguments;
}

void RunCommand(Game& game, const std::vector<std::string>& words, std::ostream& out)
{
    std::vector<std::string_view> namesakes;
    for (const auto& [form, action] : Commands()) {
        const std::vector<std::string> formWords = Words(form);
        if (const auto arguments = Match(formWords, words)) {
            Call call{game, out, *arguments};
            action(call);
            out.flush();
            CheckLabelWords();
            return;
        }
        // Needs at least one word, which RunScript ensures by passing over blank lines and
        // comments. The views point at the map's keys, which stay put.
        if (formWords.front() == words.front())
            namesakes.push_back(form);
    }
    throw Failure(namesakes.empty() ? "there is no such command"
                                    : fmt::format("write {}", fmt::join(namesakes, " or ")));
}

} // namespace

double Call::Number(std::size_t index) const
{
    const std::string& word = arguments.at(index);
    // from_chars leaves the value alone when it fails, so -1 makes the range test below reject an
    // empty word or a number too large for a double, even though the end of the word was reached.
    double value = -1;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range test is written as a negation so that "nan", which fails every comparison, is
    // refused too.
    if (result.ptr != word.data() + word.size() || !(value >= 0 && value <= kLargestNumber))
        throw Failure(fmt::format("{} is not a number from 0 to {}", word, kLargestNumber));
    return value;
}

int Call::Count(std::size_t index) const
{
    // Drops the fraction, so 2.9 counts as 2. The upper limit of Number, 2e9, still fits a 32-bit
    // int.
    return static_cast<int>(Number(index));
}

Vec2 Call::Point(std::size_t index) const
{
    // Scripts count y downwards and screen space counts it upwards: on a screen 1000 high, 100
    // becomes 900.
    return {Number(index), kScreenSize.y - Number(index + 1)};
}

Command::Command(std::string_view form, std::function<void(Call&)> action)
{
    // If a form is defined twice, emplace keeps the first action and drops the second.
    Commands().emplace(form, std::move(action));
}

std::string ListCommands()
{
    std::string list;
    for (const auto& [form, action] : Commands())
        list += fmt::format("  {}\n", form);
    return list;
}

void RunScript(Game& game, std::istream& script, std::string_view name, std::ostream& out, int linesDone)
{
    int number = linesDone;
    // No lines are skipped here, so the stream must already stand behind the first `linesDone`
    // lines.
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            if (const std::vector<std::string> words = Words(line); !words.empty()) {
                // Errors expected on one line are for the next.
                const bool errorsExpected = game.ExpectsErrors();
                RunCommand(game, words, out);
                if (const int missing = errorsExpected ? game.EndExpectingErrors() : 0; missing > 0)
                    throw Failure(fmt::format("the game logged {} fewer errors than expected", missing));
            }
        } catch (Restart& restart) {
            // Restart is no std::exception, so it needs its own handler. The bare throw passes on
            // the same object, with the line after which to carry on.
            restart.line = number;
            throw;
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
    if (game.ExpectsErrors())
        throw Failure(fmt::format("{}:{}: errors are expected of a line that does not follow", name, number));
}

} // namespace playtest
