/*
 * Plays a script against the game, and replaces the process whenever the script asks for a
 * restart. The entry point fills a Run from the command line and ties standard input to the
 * script; Play goes on to the end or to the next restart, and Become writes the following Run back
 * as options and executes the program again. Only those options, the open input and the data
 * folder pass from one process to the next, so a new setting that must survive a restart has to be
 * added in Become as well.
 */
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "playtest/Script.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

using namespace playtest;

// Gives each run after a restart luck of its own.
constexpr std::uint64_t kSeedStride = 1009;

// One process's share of a script: all of it, or up to the next `restart`.
struct Run {
    Options options;
    std::string script;
    std::string data;
    bool log = false;
    // What an earlier run hands on.
    int linesDone = 0;
    // Tells the next process to take the folder over as a temporary one, not as one that the user
    // named.
    bool dataIsTemporary = false;
};

// Standard input outlives a restart, and without a buffer it is left just after the last line that was read.
void ReadScriptFromStandardInput(const Run& run)
{
    // Only the first run opens the file; later ones have lines behind them and read on from the
    // inherited stream. Directories are refused by name because opening one for reading can
    // succeed on Linux.
    if (run.script != "-" && run.linesDone == 0 &&
        (std::filesystem::is_directory(run.script) || !std::freopen(run.script.c_str(), "r", stdin)))
        throw Failure("cannot read " + run.script);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
}

// The run that is to follow, if any.
std::optional<Run> Play(Run run)
{
    // Must come before the game is made, since its constructor boots it on this folder.
    Folders::SetData(run.data);
    Game game(run.options);
    try {
        RunScript(game, std::cin, run.script, std::cout, run.linesDone);
        game.Close();
        return std::nullopt;
    } catch (const Restart& restart) {
        // The game closes before the time is read. Leaving this function then destroys it, so
        // nothing of it is running when the process is replaced.
        game.Close();
        // The clock is handed on in whole seconds, and must not go back.
        run.options.clock = (Clock::Now() + TimeSpan::FromSeconds(restart.secondsAway + 1)).ToString();
        // Seed 1 is followed by 1010 and then 1019091. Adding 1 keeps a seed of 0 from repeating
        // itself.
        run.options.seed = run.options.seed * kSeedStride + 1;
        run.linesDone = restart.line;
        return run;
    }
}

[[noreturn]] void Become(const char* program, const Run& run)
{
    std::vector<std::string> words{program,
                                   "--data=" + run.data,
                                   "--seed=" + std::to_string(run.options.seed),
                                   "--lang=" + run.options.language,
                                   "--clock=" + run.options.clock,
                                   "--lines-done=" + std::to_string(run.linesDone)};
    if (!run.options.journal.empty())
        words.push_back("--journal=" + run.options.journal.string());
    if (run.log)
        words.emplace_back("--log");
    if (run.options.sound)
        words.emplace_back("--sound");
    if (run.dataIsTemporary)
        words.emplace_back("--data-is-temporary");
    words.push_back(run.script);

    // These point into the strings of words, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // Replacing the process throws away whatever stdio has not yet written.
    std::fflush(nullptr);
    // Runs this same binary wherever it was started from, and returns only on failure. No
    // destructors run, so the TempFolder in main does not let go of the folder that the next
    // process needs.
    execv("/proc/self/exe", argv.data());
    throw Failure("cannot restart");
}

} // namespace

int main(int argc, char** argv)
{
    Run run;
    Options& options = run.options;
    options.failOnLoggedErrors = true;
    CLI::App program("Runs the game without a window, driven by a script.");
    program.add_option("--data", run.data, "The data folder; a fresh temporary one by default");
    program.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
    program.add_option("--lang", options.language, "The system's language")
        ->check(CLI::IsMember({"en", "zh-CN", "zh-TW"}))
        ->capture_default_str();
    program.add_option("--clock", options.clock, "The date and time at the start")->capture_default_str();
    program.add_option("--journal", options.journal, "A file to which the bot adds what it does");
    program.add_flag("--log", run.log, "Prints the engine's log");
    program.add_flag("--sound", options.sound,
                     "Plays through the sound card that SDL_AUDIODRIVER names, as the game does");
    // An empty group hides the option from the help; only Become passes it.
    program.add_option("--lines-done", run.linesDone)->group("");
    program.add_flag("--data-is-temporary", run.dataIsTemporary)->group("");
    program.add_option("script", run.script, "A file of commands, or - for standard input")->required();
    program.footer("Commands:\n" + ListCommands());
    CLI11_PARSE(program, argc, argv);
    if (run.log)
        Log::ForceOutput();

    try {
        // Declared outside the branch, so that the folder lasts until the run is over.
        std::optional<TempFolder> temporary;
        if (run.data.empty() || run.dataIsTemporary) {
            run.data = (run.dataIsTemporary ? temporary.emplace(run.data) : temporary.emplace()).Path();
            // Set for a fresh folder too, so that a restart passes the ownership on.
            run.dataIsTemporary = true;
        }
        ReadScriptFromStandardInput(run);
        if (const std::optional<Run> next = Play(run))
            Become(argv[0], *next);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Report(error.what());
        return EXIT_FAILURE;
    }
}
