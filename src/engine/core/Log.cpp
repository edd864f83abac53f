/*
 * Passes each message to standard error, if its print flag allows, and then to the listeners. The
 * public calls differ in the flag they give Write, which they work out from the shared switches
 * or, for Caught, from the running count.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include <fmt/format.h>

namespace engine::Log {
namespace {

// A fault in a per-frame hook repeats thirty times a second; the first few lines say it all.
constexpr int kMostCaughtPrinted = 100;

bool enabled = true;
bool forced = false;
int caughtCount = 0;
int lastListenerId = 0;

std::map<int, Listener>& Listeners()
{
    // Never destroyed, so logging from the destructors of other statics still finds a live map.
    static auto& listeners = *new std::map<int, Listener>;
    return listeners;
}

void Write(Kind kind, std::string_view message, bool print)
{
    if (print)
        Report(message);
    // Walks a copy, so a listener may add or remove listeners; one removed midway still hears this
    // message.
    for (const auto& [id, listener] : std::map(Listeners()))
        listener(kind, message);
}

} // namespace

void Info(std::string_view message)
{
    Write(Kind::Info, message, forced);
}

void Warning(std::string_view message)
{
    Write(Kind::Warning, message, enabled || forced);
}

void Error(std::string_view message)
{
    Write(Kind::Error, message, enabled || forced);
}

void SetEnabled(bool value)
{
    enabled = value;
}

void ForceOutput()
{
    forced = true;
}

void Report(std::string_view message)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Caught(std::string_view where, std::string_view what)
{
    // The count goes on past the print limit, and listeners still hear every fault.
    Write(Kind::Caught, fmt::format("error in {}: {}", where, what), ++caughtCount <= kMostCaughtPrinted);
}

int CaughtCount()
{
    return caughtCount;
}

int AddListener(Listener listener)
{
    Listeners().emplace(++lastListenerId, std::move(listener));
    return lastListenerId;
}

void RemoveListener(int id)
{
    Listeners().erase(id);
}

} // namespace engine::Log
