#include "engine/net/transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/net/network.h"
#include "engine/net/service_key.h"
#include "engine/storage/files.h"

namespace mibbo {
namespace {

constexpr int kMostRedirects = 5;
constexpr int kPollMilliseconds = 20;
constexpr size_t kMostHeaderBytes = 256 << 10;
constexpr size_t kMostErrorBodyBytes = 64 << 10;
constexpr int kProbeTimeoutSeconds = 3;

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string ReasonToRefuse(const HttpRequest& request, const std::optional<Url>& url) {
    if (!url) return "the address is not valid";
    if (url->scheme == "http" && !url->IsLoopback()) return "plain http is accepted only on this machine";
    if (url->scheme != "http" && url->scheme != "https" && !(url->scheme == "ftp" && request.allowFtp)) {
        return fmt::format("{} addresses are not accepted", url->scheme);
    }
    for (const auto& [name, value] : request.headers) {
        if (HasControlCharacter(name) || HasControlCharacter(value))
            return "a header holds a control character";
    }
    return {};
}

/// One request and its reply, without following redirects.
class Exchange final {
public:
    Exchange(const HttpRequest& request, const Url& url, TransferControl& control)
        : request(request), control(control) {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        easy.reset(curl_easy_init());
        multi.reset(curl_multi_init());
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, url.scheme.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeoutSeconds));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeoutSeconds));
        Set(CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (url.IsLoopback() || url.scheme == "ftp") Set(CURLOPT_PROXY, "");
        if (!request.user.empty()) {
            Set(CURLOPT_USERNAME, request.user.c_str());
            Set(CURLOPT_PASSWORD, request.password.c_str());
        }
        if (url.scheme != "ftp") SetMethodAndHeaders();
    }

    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    HttpResponse Run() {
        curl_multi_add_handle(multi.get(), easy.get());
        PumpUntilDone();
        const int status = Status();
        curl_multi_remove_handle(multi.get(), easy.get());

        if (!failure.empty()) return {.url = request.url, .error = failure};
        response.status = status;
        response.url = request.url;
        if (status >= 400) response.error = fmt::format("the server answered {}", status);
        return std::move(response);
    }

    /// Gives the file its name, once the caller knows that this reply is the last.
    void KeepFile() { File().Commit(); }

private:
    void SetMethodAndHeaders() {
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        // Without this, a large body waits a second for a go-ahead that many servers never give.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        NamedValues lines = request.headers;
        // For each hop, so that the key stays with its own origin.
        std::ranges::move(ServiceKey::HeadersFor(request.url), std::back_inserter(lines));
        for (const auto& [name, value] : lines)
            curl_slist_append(headers.get(), (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    // The multi interface, because the easy one notices a cancellation only once a second.
    void PumpUntilDone() {
        for (int running = 1; running > 0;) {
            if (control.cancelled) failure = "cancelled";
            if (!Network::IsSwitchedOn()) failure = "the network is not reachable";
            if (!failure.empty()) return;
            curl_multi_perform(multi.get(), &running);
            if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK && failure.empty()) failure = curl_easy_strerror(result);
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    WholeFileWriter& File() {
        if (!file) file.emplace(request.saveTo);
        return *file;
    }

    void TakeHeader(std::string_view line) {
        line = line.substr(0, line.find_last_not_of(" \t\r\n") + 1);
        const size_t colon = line.find(':');
        const bool isFtpStatus = line.find_first_not_of("0123456789") == 3;
        if (line.starts_with("HTTP/") || isFtpStatus) {
            response.statusText = line;
            response.headers.clear();
        } else if (colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            response.headers.emplace_back(
                name, line.substr(std::min(line.find_first_not_of(" \t", colon + 1), line.size())));
        }
    }

    void TakeBody(std::string_view bytes) {
        if (Status() >= 300) {
            response.body += bytes;
            if (response.body.size() > kMostErrorBodyBytes)
                failure = fmt::format("the server answered {}", Status());
            return;
        }
        curl_off_t announced = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        control.totalBytes = std::max<curl_off_t>(announced, 0);
        if (std::max<uint64_t>(control.totalBytes, control.receivedBytes + bytes.size()) > request.maxBytes) {
            failure = fmt::format("the reply is longer than {} bytes", request.maxBytes);
            return;
        }
        if (request.saveTo.empty()) {
            response.body += bytes;
        } else {
            File().Append(bytes);
        }
        control.receivedBytes += bytes.size();
    }

    static size_t OnHeader(char* data, size_t, size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange.headerBytes += size;
        if (exchange.headerBytes > kMostHeaderBytes) return 0;
        exchange.TakeHeader({data, size});
        return size;
    }

    static size_t OnBody(char* data, size_t, size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        try {
            exchange.TakeBody({data, size});
        } catch (const std::exception& error) {
            exchange.failure = error.what();
        }
        return exchange.failure.empty() ? size : 0;
    }

    const HttpRequest& request;
    TransferControl& control;
    HttpResponse response;
    std::string failure;
    size_t headerBytes = 0;
    std::optional<WholeFileWriter> file;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
};

/// Turns the request into the one that the redirect asks for. False when it may not be followed.
bool FollowRedirect(HttpRequest& request, const Url& from, const HttpResponse& redirect) {
    const std::string location = redirect.Header("location");
    if (location.empty()) return false;
    request.url = Url::Resolve(request.url, location).value_or("");
    const std::optional<Url> to = Url::Parse(request.url);
    if (!to || (from.scheme == "https" && to->scheme != "https")) return false;

    request.allowFtp = false;
    if (redirect.status <= 303 && request.method != "HEAD") request.method = "GET";
    if (to->Origin() != from.Origin()) {
        request.headers.clear();
        request.user.clear();
    }
    return true;
}

}  // namespace

HttpResponse Transfer(const HttpRequest& original, TransferControl& control) try {
    HttpRequest request = original;
    for (int redirects = 0;; ++redirects) {
        const std::optional<Url> url = Url::Parse(request.url);
        if (std::string reason = ReasonToRefuse(request, url); !reason.empty())
            return {.error = std::move(reason)};

        Exchange exchange(request, *url, control);
        HttpResponse response = exchange.Run();
        if (!response.Ok()) return response;
        if (response.status < 300) {
            if (!request.saveTo.empty()) exchange.KeepFile();
            return response;
        }
        if (redirects == kMostRedirects || !FollowRedirect(request, *url, response)) {
            response.error = fmt::format("the redirect ({}) cannot be followed", response.status);
            return response;
        }
    }
} catch (const StorageError& error) {
    return {.error = error.what()};
}

bool CanConnect(const std::string& address, TransferControl& control) {
    const HttpRequest request{.url = address, .timeoutSeconds = kProbeTimeoutSeconds};
    const std::optional<Url> url = Url::Parse(address);
    if (!ReasonToRefuse(request, url).empty()) return false;
    Exchange exchange(request, *url, control);
    exchange.Set(CURLOPT_CONNECT_ONLY, 1L);
    return exchange.Run().Ok();
}

}  // namespace mibbo
