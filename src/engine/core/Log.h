#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The engine's log, and the one place where errors thrown by game code come to rest.
namespace engine::Log {

enum class Kind { Info, Warning, Error, Caught };

// Ordinary messages. They are dropped while the log is off, as it is in play.
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void SetEnabled(bool enabled);

// Prints every message whatever SetEnabled says, for a developer who asks for it.
void ForceOutput();

// One line on standard error that the player must see even with the log off, such as a save that failed.
void Report(std::string_view message);

// Records a fault in the code or the content. It is always printed, and it fails a test.
void Caught(std::string_view where, std::string_view what);
int CaughtCount();

// Listeners hear every message, also while the log is off.
using Listener = std::function<void(Kind, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// Runs a piece of game code; if it throws, records the error and goes on.
template <class Work>
void Catching(std::string_view where, Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        Caught(where, error.what());
    }
}

} // namespace engine::Log
