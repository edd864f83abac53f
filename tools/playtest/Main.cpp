#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "playtest/Script.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace playtest;

void Play(const Options& options, const std::string& data, const std::string& scriptName)
{
    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file || std::filesystem::is_directory(scriptName))
            throw Failure("cannot read " + scriptName);
    }
    const TempFolder fresh;
    Folders::SetData(data.empty() ? fresh.Path() : std::filesystem::path(data));

    Game game(options);
    RunScript(game, file.is_open() ? file : std::cin, scriptName, std::cout);
    game.Close();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string data;
    std::string script;
    CLI::App program("Runs the game without a window, driven by a script.");
    program.add_option("--data", data, "The data folder; a fresh temporary one by default");
    program.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
    program.add_option("--lang", options.language, "The system's language")
        ->check(CLI::IsMember({"en", "zh-CN", "zh-TW"}))
        ->capture_default_str();
    program.add_option("--clock", options.clock, "The date and time at the start")->capture_default_str();
    program.add_flag_callback("--log", Log::ForceOutput, "Prints the engine's log");
    program.add_option("script", script, "A file of commands, or - for standard input")->required();
    program.footer("Commands:\n" + ListCommands());
    CLI11_PARSE(program, argc, argv);

    try {
        Play(options, data, script);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Report(error.what());
        return EXIT_FAILURE;
    }
}
