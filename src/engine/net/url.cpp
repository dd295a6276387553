/*
 * Takes web addresses and form texts apart and puts them together, leaving the grammar to libcurl.
 * Url::Parse and Url::Resolve each fill a short-lived handle through SetText and read the result
 * back through PartOf. Text that libcurl allocates goes through Adopt, which copies it and frees
 * the original. No state outlives a call.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mibbo {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Bytes are compared as unsigned, so UTF-8 bytes above 0x7f do not count as control characters. On
// a handle that already holds an address, libcurl resolves a relative text against it, which
// Resolve relies on by setting the base first.
bool SetText(const UrlHandle& handle, std::string_view text) {
    const bool clean = std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return clean && curl_url_set(handle.get(), CURLUPART_URL, std::string(text).c_str(),
                                 CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

// Takes ownership of `text`, which may be null. A negative length means that the text ends at its
// first zero byte; Unescape passes the real length, so a decoded "%00" does not cut the result
// short.
std::string Adopt(char* text, int length = -1) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    if (!text) return {};
    return length < 0 ? std::string(text) : std::string(text, length);
}

std::string PartOf(const UrlHandle& handle, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(handle.get(), part, &text, 0);
    return Adopt(text);
}

}  // namespace

std::string ValueOf(const NamedValues& values, std::string_view name) {
    const auto found = std::ranges::find_if(values, [name](const auto& pair) { return pair.first == name; });
    return found == values.end() ? std::string() : found->second;
}

std::optional<Url> Url::Parse(std::string_view text) {
    const UrlHandle handle(curl_url(), curl_url_cleanup);
    if (!SetText(handle, text)) return std::nullopt;
    Url url{.scheme = PartOf(handle, CURLUPART_SCHEME),
            .host = PartOf(handle, CURLUPART_HOST),
            .port = std::atoi(PartOf(handle, CURLUPART_PORT).c_str()),
            .path = PartOf(handle, CURLUPART_PATH),
            .query = PartOf(handle, CURLUPART_QUERY)};
    if (url.host.empty()) return std::nullopt;
    for (char& c : url.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return url;
}

std::optional<std::string> Url::Resolve(std::string_view base, std::string_view reference) {
    const UrlHandle handle(curl_url(), curl_url_cleanup);
    if (!SetText(handle, base) || !SetText(handle, reference)) return std::nullopt;
    return PartOf(handle, CURLUPART_URL);
}

std::string Url::Escape(std::string_view text) {
    if (text.empty()) return {};  // To libcurl, a length of 0 means "measure it yourself".
    return Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string Url::Unescape(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    return Adopt(plain, length);
}

std::string Url::EncodeForm(const NamedValues& fields) {
    std::string text;
    for (const auto& [name, value] : fields)
        text += (text.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return text;
}

NamedValues Url::DecodeForm(std::string_view text) {
    NamedValues fields;
    while (!text.empty()) {
        std::string field(text.substr(0, text.find('&')));
        // The last field has no "&" after it, hence the limit: "a=1&b=2" loses 4 characters, then
        // the remaining 3.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;
        // Must come before unescaping, or a "%2B" that stands for a real plus would turn into a
        // space too.
        std::ranges::replace(field, '+', ' ');
        const size_t equals = field.find('=');
        fields.emplace_back(Unescape(field.substr(0, equals)),
                            equals == std::string::npos ? "" : Unescape(field.substr(equals + 1)));
    }
    return fields;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Url::Origin() const {
    return scheme + "://" + host + (port ? ":" + std::to_string(port) : "");
}

}  // namespace mibbo
