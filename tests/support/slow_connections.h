#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mibbo {

/// A program that tries to hold all of a server's workers: it keeps `count` connections open on loopback,
/// each sending the head of a request a line every half second and never ending it, and opens another in the
/// place of each that the server closes. It stops with the object.
class SlowConnections final {
public:
    /// `origin` is `http://127.0.0.1:PORT`.
    SlowConnections(const std::string& origin, int count)
        : port(std::stoi(origin.substr(origin.rfind(':') + 1))), sockets(count, -1) {
        for (int& socket : sockets) socket = Open();
        dripping = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (int& socket : sockets) {
                    if (!IsClosed(socket)) continue;
                    ::close(socket);
                    socket = Open();
                    ++closed;
                }
                for (const int socket : sockets) Send(socket, "X-Slow: still here\r\n");
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
    }
    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;
    ~SlowConnections() {
        dripping = {};
        for (const int socket : sockets) ::close(socket);
    }

    /// How many of them the server has closed so far.
    int Closed() const { return closed; }

private:
    int Open() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to port " + std::to_string(port));
        Send(socket,
             "GET /documents/terms.html HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n");
        return socket;
    }

    static void Send(int socket, const std::string& text) {
        ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    }

    static bool IsClosed(int socket) {
        char byte = 0;
        const ssize_t received = ::recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    int port;
    std::vector<int> sockets;
    std::atomic<int> closed = 0;
    std::jthread dripping;
};

}  // namespace mibbo
