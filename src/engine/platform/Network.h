#pragma once

#include <chrono>
#include <functional>
#include <string>

// The little that the game asks of the network.
namespace engine::Network {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

// Judged by the interfaces that are up; nothing is sent.
Reachability CurrentReachability();

// Sends one echo request and blocks until its reply or the time-out. Throws if it cannot be sent.
bool Ping(const std::string& host, std::chrono::milliseconds timeout);

// Shows an http or https address in the user's browser. False for any other text, or if there is no browser.
bool OpenWebPage(const std::string& address);
// Stands in for the browser.
void SetWebPageOpener(std::function<bool(const std::string&)> opener);

} // namespace engine::Network
