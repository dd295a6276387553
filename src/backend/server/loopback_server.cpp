#include "backend/server/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>

#include "backend/server/connection.h"
#include "backend/server/workers.h"
#include "engine/crypto/digest.h"
#include "engine/net/service_key.h"

namespace mibbo::backend {
namespace {

constexpr size_t kMostPathBytes = 1024;
constexpr size_t kChunkBytes = 64 << 10;

/// The connection that this worker serves.
thread_local Connection* serving = nullptr;

void RequestArrived() {
    if (serving) serving->RequestArrived();
}

/// The library's server, but each connection is read and written through a Connection, and answers one
/// request.
class ConnectionServer final : public httplib::Server {
public:
    explicit ConnectionServer(const Demand& demand) : demand(demand) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, demand);
        serving = &connection;
        bool closed = false;
        const bool answered = process_request(connection, true, closed, nullptr);
        serving = nullptr;
        return answered;
    }

    const Demand& demand;
};

Request Translate(const httplib::Request& request) {
    return {.method = request.method == "HEAD" ? "GET" : request.method,
            .origin = "http://" + request.get_header_value("Host"),
            .path = request.path,
            .caller = request.remote_addr,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .cookie = request.get_header_value("Cookie"),
            .body = {}};
}

bool IsAdmitted(const httplib::Request& request, const Admission& admission) {
    if (admission.key.empty()) return true;
    // Only in plain spelling, so that no detour leads out of the folder.
    if (request.method != "POST" && !admission.publicFolder.empty() &&
        request.path.starts_with(admission.publicFolder) && request.path.find("/.") == std::string::npos) {
        return true;
    }
    const std::string key(ServiceKey::kHeader);
    return request.has_header(key.c_str()) &&
           SecretsEqual(request.get_header_value(key.c_str()), admission.key);
}

std::optional<Reply> RefusalAtTheDoor(const httplib::Request& request, const Admission& admission) {
    if (!IsAdmitted(request, admission)) return Reply::Refusal(403, "not_admitted");
    const std::string host = request.get_header_value("Host");
    const std::optional<Url> named = Url::Parse("http://" + host);
    if (!named || !named->IsLoopback() || named->Origin() != "http://" + host)
        return Reply::Refusal(403, "foreign_host");
    // Any web page may post here under the right Host, but its browser then says where the page is from.
    if (request.has_header("Origin") && request.get_header_value("Origin") != named->Origin())
        return Reply::Refusal(403, "foreign_origin");
    if (request.path.size() > kMostPathBytes) return Reply::Refusal(414, "path_too_long");
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        return Reply::Refusal(405, "method_not_allowed");
    }
    if (request.is_multipart_form_data()) return Reply::Refusal(415, "multipart_not_accepted");
    return std::nullopt;
}

void SendFile(const Reply& reply, const httplib::Ranges& ranges, httplib::Response& response) {
    const auto file = std::make_shared<std::ifstream>(reply.file, std::ios::binary | std::ios::ate);
    if (!*file) {
        response.status = 404;
        return;
    }
    const int64_t size = file->tellg();
    int64_t first = 0;
    int64_t end = size;
    response.set_header("Accept-Ranges", "bytes");
    // A server may answer several ranges with the whole file.
    if (ranges.size() == 1) {
        const auto [from, to] = ranges.front();
        first = from < 0 ? std::max<int64_t>(size - to, 0) : from;
        if (from >= 0 && to >= 0 && to < size) end = to + 1;
        if (first >= end) {
            response.status = 416;
            response.set_header("Content-Range", fmt::format("bytes */{}", size));
            return;
        }
        response.status = 206;
        response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, end - 1, size));
    }
    if (size == 0) return response.set_content("", reply.contentType);
    response.set_content_provider(
        end - first, reply.contentType, [file, first](size_t offset, size_t left, httplib::DataSink& sink) {
            std::string chunk(std::min(left, kChunkBytes), '\0');
            file->seekg(first + static_cast<int64_t>(offset));
            return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
        });
}

void Send(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    // The library would cut any reply by these without checking them against its length.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    response.status = reply.status;
    response.set_header("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.file.empty()) {
        response.set_content(reply.body, reply.contentType);
    } else {
        SendFile(reply, ranges, response);
    }
}

// Read by hand: the library would bound a form at 8 KB and a chunked body not at all.
Reply AnswerPost(const Router& router, const httplib::Request& source, const httplib::ContentReader& read) {
    Request request = Translate(source);
    bool tooLong = source.get_header_value<uint64_t>("Content-Length") > LoopbackServer::kMostBodyBytes;
    const bool hasBody = source.has_header("Content-Length") || source.has_header("Transfer-Encoding");
    const bool whole = !hasBody || read([&](const char* data, size_t size) {
        tooLong = request.body.size() + size > LoopbackServer::kMostBodyBytes;
        if (!tooLong) request.body.append(data, size);
        return !tooLong;
    });
    RequestArrived();
    if (tooLong) return Reply::Refusal(413, "body_too_long");
    return whole ? router.Answer(request) : Reply::Refusal(400, "body_cut_short");
}

}  // namespace

LoopbackServer::LoopbackServer(Router routes, int wantedPort, Admission door)
    : router(std::move(routes)),
      admission(std::move(door)),
      demand(std::make_unique<Demand>()),
      server(std::make_unique<ConnectionServer>(*demand)) {
    using Outcome = httplib::Server::HandlerResponse;
    server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // A POST's body is still to come, and is read by the route.
        if (request.method != "POST") RequestArrived();
        const std::optional<Reply> refusal = RefusalAtTheDoor(request, admission);
        if (!refusal && request.method == "POST") return Outcome::Unhandled;
        Send(refusal ? *refusal : router.Answer(Translate(request)), request, response);
        return Outcome::Handled;
    });
    server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
        Send(AnswerPost(router, request, read), request, response);
    });
    server->new_task_queue = [this] { return new Workers(kWorkerCount, *demand); };
    server->set_payload_max_length(kMostBodyBytes);
    server->set_tcp_nodelay(true);

    // The library's own options would let a second process share the port unnoticed.
    const auto socket = std::make_shared<socket_t>();
    server->set_socket_options([socket](socket_t opened) {
        const int on = 1;
        setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *socket = opened;
    });
    constexpr const char* kAddress = "127.0.0.1";
    port = wantedPort == 0                              ? server->bind_to_any_port(kAddress)
           : server->bind_to_port(kAddress, wantedPort) ? wantedPort
                                                        : -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {} of {}", wantedPort, kAddress));
    // With the library's queue of five, a page of thumbnails waits a second for dropped connections.
    ::listen(*socket, SOMAXCONN);

    listener = std::thread([this] { server->listen_after_bind(); });
    // Until then, a call to stop would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Connections that are still sending or taking their reply would hold up the exit.
    demand->closing = true;
    server->stop();
    listener.join();
}

}  // namespace mibbo::backend
