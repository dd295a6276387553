/*
 * Turns a signed address into the bare address and three values from its query. Parse checks the
 * scheme, lets the given query reader undo the escapes, and only then looks for control
 * characters, so an escaped line break such as %0D%0A is caught as well.
 */
#include "video/playback/signed_address.h"

#include <algorithm>
#include <ranges>

#include "engine/net/url.h"

namespace mibbo::video {

UrlUtils::QueryValues UrlUtils::ParseQueryString(std::string_view query) {
    QueryValues values;
    for (const auto range : std::views::split(query, '&')) {
        const std::string_view piece(range.begin(), range.end());
        // "a=b=c" and "a" are both dropped here; "a=" is kept with an empty value.
        if (std::ranges::count(piece, '=') != 1) continue;
        const std::size_t equals = piece.find('=');
        values[Url::Unescape(piece.substr(0, equals))] = Url::Unescape(piece.substr(equals + 1));
    }
    return values;
}

UrlUtils::QueryValues UrlUtils::ParseFormQuery(std::string_view query) {
    const NamedValues fields = Url::DecodeForm(query);
    return {fields.begin(), fields.end()};
}

std::optional<SignedAddress> SignedAddress::Parse(std::string_view signedUrl,
                                                  UrlUtils::QueryValues (*parseQuery)(std::string_view)) {
    const std::optional<Url> url = Url::Parse(signedUrl);
    if (!url || (url->scheme != "http" && url->scheme != "https")) return std::nullopt;

    auto values = parseQuery(url->query);
    // A key missing from the query yields an empty text, and without a "?" the whole address is
    // kept.
    const SignedAddress address{std::string(signedUrl.substr(0, signedUrl.find('?'))), values["Policy"],
                                values["Key-Pair-Id"], values["Signature"]};
    // Unsigned, so that bytes above 0x7f are not taken for negative numbers below the space.
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
    if (std::ranges::any_of(address.policy + address.keyPairId + address.signature, isControl))
        return std::nullopt;
    return address;
}

}  // namespace mibbo::video
