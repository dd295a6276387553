/*
 * Checks that the app's local service answers the app but refuses another user's process. The test
 * lets the app make real requests, reads the service's address from the first traced one, and then
 * sends hand-built requests through StatusLineForNobody. That function forks a child, which gives
 * up root, talks to the port and passes the start of the reply back through a pipe. Among the
 * paths tried, the licences page is the one that must still answer 200.
 */
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/net/url.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

/// The status line of the reply to `request`, as another user of this computer gets it: the request is sent
/// to the port on loopback by a process of the user `nobody`.
std::string StatusLineForNobody(int port, const std::string& request) {
    // Looked up before the fork, because getpwnam may allocate and take locks, which the child
    // must not do.
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("there is no user nobody");
    const uid_t user = nobody->pw_uid;
    const gid_t group = nobody->pw_gid;
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");

    const pid_t child = fork();
    if (child == 0) {
        // Only plain system calls here: the test's other threads may have held a lock at the fork.
        close(channel[0]);
        // The order matters: once the user id is given up, the process may no longer change its
        // groups.
        if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 ||
            setresuid(user, user, user) != 0)
            _exit(2);
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(3);
        for (size_t sent = 0; sent < request.size();) {
            // A send may take only a part, so the loop goes on from what was sent. MSG_NOSIGNAL
            // turns a closed connection into an error, and so into exit code 4, instead of a
            // SIGPIPE.
            const ssize_t count = send(peer, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) _exit(4);
            sent += static_cast<size_t>(count);
        }
        char reply[256];
        // Waits until 256 bytes have come or the connection ends, so a status line that arrives in
        // pieces is still whole.
        const ssize_t count = recv(peer, reply, sizeof reply, MSG_WAITALL);
        if (count > 0 && write(channel[1], reply, static_cast<size_t>(count)) != count) _exit(5);
        _exit(0);
    }
    // Without this the parent would hold a writing end itself, and the read loop below would not
    // see the end of the pipe.
    close(channel[1]);
    std::string reply;
    char part[256];
    for (ssize_t count; (count = read(channel[0], part, sizeof part)) > 0;) reply.append(part, count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // This is the raw wait status, so a child that left with code 3 shows as 768.
    EXPECT_EQ(status, 0) << "the process of nobody failed";
    return reply.substr(0, reply.find("\r\n"));
}

class OwnServiceTest : public Playthrough {};

TEST_F(OwnServiceTest, AnswersTheAppAndNoOtherProgram) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    Start({"--scene", "LivingRoom_Space_Scene"});
    Do("until idle\n wait 2\n tap btn_tablet\n wait 1\n tap btn_video\n until active SeriesItem_1\n wait 1");
    const Json::Array asked = Traced("http");
    ASSERT_FALSE(asked.empty());
    for (const Json& request : asked) EXPECT_NE(request["status"].AsInt(), 403) << request["name"].AsString();
    const Url service = Url::Parse(asked.front()["name"].AsString()).value();

    const auto post = [&](const std::string& path, const std::string& type, const std::string& body) {
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: {}:{}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", path,
            service.host, service.port, type, body.size(), body);
    };
    const auto get = [&](const std::string& path) {
        return fmt::format("GET {} HTTP/1.1\r\nHost: {}:{}\r\n\r\n", path, service.host, service.port);
    };
    const std::string mum = R"({"email": "mum@example.org", "password": "honey and toast"})";
    const std::string forged = R"(data={"id": "forged", "log": [{"event": "start_app"}]})";
    const std::pair<std::string, const char*> requests[] = {
        {post("/account/signup", "application/json", mum), "403"},
        {post("/account/login", "application/json", mum), "403"},
        {post("/q.php", "application/x-www-form-urlencoded", forged), "403"},
        {get("/api/content/v1/videozone?language=en"), "403"},
        {get("/app/version/mibbo_tablet"), "403"},
        {get("/video/catalogue.json"), "403"},
        {get("/documents/licences.html"), "200"},
    };
    for (const auto& [request, status] : requests) {
        // The space after the code is part of the match, so the code has to be complete.
        EXPECT_THAT(StatusLineForNobody(service.port, request),
                    testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)))
            << request.substr(0, request.find('\r'));
    }
}

}  // namespace
}  // namespace mibbo
