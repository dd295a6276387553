#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>

namespace mibbo::backend {

/// What a connection keeps an eye on while it waits for its peer.
struct Demand final {
    /// Connections that wait for a worker.
    std::atomic<size_t> waiting = 0;
    /// The service is stopping, and waits for its workers.
    std::atomic<bool> closing = false;
};

/// One client's socket, as the library reads the request from it and writes the reply, under the service's
/// patience. The request must arrive whole within a few seconds. And while another connection waits for a
/// worker, one that has kept its worker for a second without sending its request, or without taking its
/// reply, is closed: its peer is slow or stalling on purpose, and the workers are few.
class Connection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kRequestTime = std::chrono::seconds(5);
    static constexpr Clock::duration kPatienceUnderPressure = std::chrono::seconds(1);
    /// For any one wait on the peer once the request is in.
    static constexpr Clock::duration kReplyWait = std::chrono::seconds(5);

    /// Takes the socket, and closes it at the end.
    Connection(socket_t socket, const Demand& demand);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The request is whole: from now on only the reply is waited on.
    void RequestArrived() { receiving = false; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* from, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return peer; }

private:
    /// False when the peer has had all the time that it may have.
    bool Await(short events) const;

    socket_t peer;
    const Demand& demand;
    Clock::time_point admitted = Clock::now();
    bool receiving = true;
    /// The library reads a request's head a byte at a time.
    std::array<char, 4096> buffer{};
    size_t buffered = 0;
    size_t taken = 0;
};

}  // namespace mibbo::backend
