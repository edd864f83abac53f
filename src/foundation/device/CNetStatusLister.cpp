/*
 * Keeps an online flag fresh by polling. Init starts a loop that waits, pings on a worker thread,
 * looks at the shared reply once a frame, and then stores and logs the result. CheckNetState
 * writes the same flag from the device's reachability instead.
 */
#include "foundation/device/CNetStatusLister.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/UserSettings.h"
#include "foundation/device/ThreadHelp.h"

namespace Pelcro {
namespace {

constexpr std::chrono::milliseconds kPingTimeout{3000};

struct Reply {
    bool connected = false;
    std::string message;
    // Written last and read first: once it is true, the plain fields above are complete and the
    // worker no longer touches them.
    std::atomic<bool> isIn = false;
};

void Ping(const std::string& host, Reply& reply)
{
    try {
        if (host.empty())
            throw std::runtime_error("no host is set");
        reply.connected = Network::Ping(host, kPingTimeout);
        reply.message = reply.connected ? "the connection is fine" : "the connection has no signal";
    } catch (const std::exception& error) {
        reply.message = std::string("the connection check failed: ") + error.what();
    }
    // Set after a failure too, or KeepPinging would wait forever.
    reply.isIn = true;
}

// A ping blocks, so it waits on another thread.
std::shared_ptr<Reply> StartPing()
{
    auto reply = std::make_shared<Reply>();
    // The host is read before the worker starts. The captured pointer keeps the reply alive until
    // the ping ends, even if the routine is gone by then.
    ThreadHelp::RunAsync([reply, host = UserSettings::Get(UserSettings::kPingHost)] { Ping(host, *reply); });
    return reply;
}

} // namespace

void CNetStatusLister::Init(float interval)
{
    intervalTime = interval;
    Start(KeepPinging());
}

Routine CNetStatusLister::KeepPinging()
{
    while (true) {
        co_await Seconds(intervalTime);
        const std::shared_ptr<Reply> reply = StartPing();
        while (!reply->isIn)
            co_await NextFrame();
        isConnect = reply->connected;
        Log::Info(reply->message);
    }
}

Routine CNetStatusLister::CheckNetState()
{
    using enum Network::Reachability;
    while (true) {
        co_await Seconds(intervalTime);
        const Network::Reachability reach = Network::CurrentReachability();
        isConnect = reach != NotReachable;
        if (isConnect)
            Log::Info(reach == ViaLocalArea ? "online through a local network" : "online through mobile data");
        else
            Log::Info("the network is unavailable");
    }
}

} // namespace Pelcro
