#include "engine/net/http.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/net/network.h"
#include "engine/net/transfer.h"
#include "engine/storage/files.h"

namespace mibbo {

// A speed limit does not slow the real transfer. The reply is held back here instead, and let through a
// little each frame, so that a slow run repeats exactly and costs no real time.
struct HttpCall::State {
    HttpRequest request;
    /// Where the transfer saves, so that a call cancelled or cut while it is held leaves no file.
    std::filesystem::path heldFile;
    TransferControl control;
    std::jthread worker;
    std::optional<HttpResponse> arrived;
    double passedBytes = 0;
    uint64_t totalBytes = 0;
    Promise<HttpResponse> promise;
};

namespace {

using Call = HttpCall::State;

/// In the order of sending.
std::vector<std::shared_ptr<Call>> calls;

void Discard(Call& call) {
    call.worker = {};
    std::error_code ignored;
    if (!call.heldFile.empty()) std::filesystem::remove(call.heldFile, ignored);
}

void End(Call& call) {
    HttpResponse response = std::move(*call.arrived);
    if (call.control.cancelled) response = {.error = "cancelled"};
    if (response.Ok() && !call.heldFile.empty()) {
        std::error_code error;
        std::filesystem::rename(call.heldFile, call.request.saveTo, error);
        if (error) response.error = "cannot write " + call.request.saveTo.string() + ": " + error.message();
    }
    Discard(call);
    Trace::Record("http", call.request.url, {{"method", call.request.method}, {"status", response.status}});
    call.promise.Succeed(std::move(response));
}

/// True when the call has nothing left to pass.
bool PassBytes(Call& call, std::optional<double> allowance) {
    const auto received = static_cast<double>(call.control.receivedBytes);
    call.totalBytes = call.control.totalBytes;
    call.passedBytes = allowance ? std::min(call.passedBytes + *allowance, received) : received;
    return call.arrived && call.passedBytes == received;
}

void Advance() {
    std::optional<double> allowance;
    if (Network::SpeedLimit() > 0 && !calls.empty()) {
        allowance = static_cast<double>(Network::SpeedLimit()) / Time::kFramesPerSecond /
                    static_cast<double>(calls.size());
    }
    // A copy, because whoever hears of an end may send another request.
    for (const auto& call : std::vector(calls)) {
        const bool cut = call->arrived && !Network::IsSwitchedOn();
        if (cut) call->arrived = HttpResponse{.error = "the network is not reachable"};
        if (cut || (call->arrived && call->control.cancelled) || PassBytes(*call, allowance)) {
            std::erase(calls, call);
            End(*call);
        }
    }
}

void AbandonAll() {
    for (const auto& call : calls) call->control.cancelled = true;
    for (const auto& call : std::exchange(calls, {})) Discard(*call);
}

const FrameHook kAdvance{Phase::Deliver, Advance, -5};
// Before the jobs are dropped, since a worker hands in its ticket as it ends.
const FrameHook kShutdown{Phase::Shutdown, AbandonAll, -16};

}  // namespace

HttpCall::HttpCall(std::shared_ptr<State> shared)
    : state(std::move(shared)), result(state->promise.GetFuture()) {}

void HttpCall::Then(std::function<void(const HttpResponse&)> callback) const {
    result.Then(
        [callback = std::move(callback)](const Future<HttpResponse>& ended) { callback(ended.Value()); });
}

uint64_t HttpCall::ReceivedBytes() const {
    return state ? static_cast<uint64_t>(state->passedBytes) : 0;
}

uint64_t HttpCall::TotalBytes() const {
    return state ? state->totalBytes : 0;
}

float HttpCall::Progress() const {
    if (result.Succeeded() && Response().Ok()) return 1;
    return TotalBytes() == 0 ? 0 : static_cast<float>(state->passedBytes / static_cast<double>(TotalBytes()));
}

void HttpCall::Cancel() const {
    if (state) state->control.cancelled = true;
}

HttpCall Http::Send(HttpRequest request) {
    const auto call = calls.emplace_back(std::make_shared<Call>());
    call->request = request;
    if (!request.saveTo.empty()) request.saveTo = call->heldFile = UnfinishedPathFor(request.saveTo);
    // The list keeps the call alive until its worker is joined and its ticket delivered or dropped.
    call->worker = std::jthread([call = call.get(), request = std::move(request), ticket = Jobs::Ticket()] {
        ticket.Finish([call, response = Transfer(request, call->control)]() mutable {
            call->arrived = std::move(response);
        });
    });
    return HttpCall(call);
}

HttpCall Http::Get(std::string url) {
    return Send({.url = std::move(url)});
}

HttpCall Http::Post(std::string url, std::string body, std::string contentType) {
    return Send({.url = std::move(url),
                 .method = "POST",
                 .headers = {{"Content-Type", std::move(contentType)}},
                 .body = std::move(body)});
}

HttpCall Http::PostForm(std::string url, const NamedValues& fields) {
    return Post(std::move(url), Url::EncodeForm(fields), "application/x-www-form-urlencoded");
}

HttpCall Http::Download(std::string url, std::filesystem::path file, uint64_t maxBytes) {
    return Send({.url = std::move(url), .saveTo = std::move(file), .maxBytes = maxBytes});
}

}  // namespace mibbo
