#pragma once

// Requests for the main thread. Each runs on a thread of its own under the rules of transfer.h, and ends
// exactly once, at the start of a later frame: with a reply, or with an error in the response. A request
// goes on when its HttpCall is dropped. At shutdown all are abandoned without a word.
//
//     const HttpResponse reply = co_await Http::Get(url);
//     if (!reply.Ok()) Log::Error("[Catalogue] {}", reply.error);

#include <functional>
#include <memory>

#include "engine/core/future.h"
#include "engine/net/http_message.h"

namespace mibbo {

/// A request under way or ended. Copies share it.
class HttpCall final {
public:
    struct State;

    /// One that was never sent: done, and harmless to cancel.
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<State> state);

    bool IsDone() const { return result.IsDone(); }
    /// Throws FutureError until it is done.
    const HttpResponse& Response() const { return result.Value(); }
    /// Calls back when it is done; at once if it already is.
    void Then(std::function<void(const HttpResponse&)> callback) const;
    auto operator co_await() const { return result.operator co_await(); }

    // These change only at the start of a frame.
    uint64_t ReceivedBytes() const;
    /// 0 while unknown.
    uint64_t TotalBytes() const;
    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;

    /// Unless it is done, it will end with the error "cancelled" and leave no file.
    void Cancel() const;

private:
    std::shared_ptr<State> state;
    Future<HttpResponse> result;
};

namespace Http {

HttpCall Send(HttpRequest request);

HttpCall Get(std::string url);
HttpCall Post(std::string url, std::string body, std::string contentType);
HttpCall PostForm(std::string url, const NamedValues& fields);
HttpCall Download(std::string url, std::filesystem::path file, uint64_t maxBytes);

}  // namespace Http

}  // namespace mibbo
