/*
 * Reads and writes one client's socket with a time limit on each wait. Reads, writes and the two
 * readiness checks go through Await, which polls in short steps so that it notices a shutdown or a
 * queue of waiting connections. Reads are served from a buffer first, and touch the socket only
 * when it is used up. The owner reports the end of the request once, which changes how the time is
 * counted.
 */
#include "backend/server/connection.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace mibbo::backend {
namespace {

using std::chrono::milliseconds;

/// How often a wait looks again at the other connections.
constexpr milliseconds kGlance{100};

// For a family other than IPv4 and IPv6, ip becomes empty and port keeps the caller's value.
void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

Connection::Connection(socket_t socket, const Demand& demand) : peer(socket), demand(demand) {}

Connection::~Connection() {
    ::shutdown(peer, SHUT_RDWR);
    ::close(peer);
}

bool Connection::Await(short events) const {
    const Clock::time_point started = Clock::now();
    // While the request is coming in, the clock runs from admission across all reads, so a peer
    // that trickles bytes gains no time: admitted at 0 s, it is cut off at 5 s, or from 1 s on if
    // others wait. Afterwards each wait starts a clock of its own.
    const Clock::time_point since = receiving ? admitted : started;
    const Clock::time_point deadline = receiving ? admitted + kRequestTime : started + kReplyWait;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline || demand.closing) return false;
        if (now - since >= kPatienceUnderPressure && demand.waiting > 0) return false;
        pollfd wanted{.fd = peer, .events = events, .revents = 0};
        // Rounded up, since a remainder of 0.4 ms cut down to 0 would make poll return at once and
        // the loop spin.
        const auto glance = std::min(std::chrono::ceil<milliseconds>(deadline - now), kGlance);
        const int ready = ::poll(&wanted, 1, static_cast<int>(glance.count()));
        // A closed or broken peer counts as ready, so that the call that follows reports it.
        if (ready > 0) return true;
        // A signal only interrupts the poll, and the next turn works out the time left afresh.
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool Connection::is_readable() const {
    return taken < buffered || Await(POLLIN);
}

bool Connection::is_writable() const {
    return Await(POLLOUT);
}

ssize_t Connection::read(char* into, size_t size) {
    if (taken == buffered) {
        if (!Await(POLLIN)) return -1;
        const ssize_t received = ::recv(peer, buffer.data(), buffer.size(), 0);
        // Zero means that the peer has finished sending, a negative value an error. Both counters
        // are still equal, so the buffer still counts as empty.
        if (received <= 0) return received;
        buffered = static_cast<size_t>(received);
        taken = 0;
    }
    const size_t count = std::min(size, buffered - taken);
    std::copy_n(buffer.data() + taken, count, into);
    taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* from, size_t size) {
    if (!Await(POLLOUT)) return -1;
    // May send fewer bytes than asked, and returns that count. Without MSG_NOSIGNAL, a peer that
    // has gone would raise SIGPIPE, which by default ends the process.
    return ::send(peer, from, size, MSG_NOSIGNAL);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(peer, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(peer, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        AddressOf(address, ip, port);
}

}  // namespace mibbo::backend
