#include "engine/platform/Network.h"

#include "engine/platform/Descriptor.h"

#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include <memory>
#include <stdexcept>
#include <system_error>

namespace engine::Network {
namespace {

std::function<bool(const std::string&)> webPageOpener;

bool IsConnected(const ifaddrs& link)
{
    // An interface without an address has a null pointer here, so that is tested before the
    // family.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool IsModem(std::string_view name)
{
    return name.starts_with("ww") || name.starts_with("ppp");
}

} // namespace

Reachability CurrentReachability()
{
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return Reachability::NotReachable;
    // The enumerators rise from no connection through carrier data to the local area, so the
    // maximum prefers a local link to a modem.
    auto best = Reachability::NotReachable;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        if (IsConnected(*link))
            best = std::max(best, IsModem(link->ifa_name) ? Reachability::ViaCarrierData : Reachability::ViaLocalArea);
    freeifaddrs(links);
    return best;
}

bool Ping(const std::string& host, std::chrono::milliseconds timeout)
{
    if (host.empty())
        throw std::runtime_error("no host to ping");
    // An IPv4 address is asked for because the echo below is an IPv4 one.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    // The lookup reports its own codes rather than errno, so the text comes from gai_strerror.
    if (const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &found))
        throw std::runtime_error(host + ": " + gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    // This kind of socket needs no privileges, and the kernel fills in the identifier and the checksum.
    const Descriptor echo(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
    icmphdr message{.type = ICMP_ECHO};
    // Connecting fixes the peer, so send needs no address and replies from other hosts are not
    // delivered.
    if (!echo || connect(echo.Number(), address->ai_addr, address->ai_addrlen) != 0 ||
        send(echo.Number(), &message, sizeof message, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "ping " + host);

    // The time-out covers the wait for the reply alone and starts here, after the lookup and the
    // sending.
    pollfd reply{.fd = echo.Number(), .events = POLLIN};
    // Silence makes poll return 0, and the answer is false. The reply overwrites the request in
    // the same header, so the type then tells what came back.
    return poll(&reply, 1, static_cast<int>(timeout.count())) > 0 &&
           recv(echo.Number(), &message, sizeof message, MSG_DONTWAIT) > 0 && message.type == ICMP_ECHOREPLY;
}

bool OpenWebPage(const std::string& address)
{
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        return false;
    return webPageOpener ? webPageOpener(address) : SDL_OpenURL(address.c_str()) == 0;
}

void SetWebPageOpener(std::function<bool(const std::string&)> opener)
{
    webPageOpener = std::move(opener);
}

} // namespace engine::Network
