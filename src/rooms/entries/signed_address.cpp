/*
 * A signed address is split into its bare part and three query values. The values are unescaped
 * first and tested afterwards, so a control character written as an escape, such as "%0D", is
 * refused too.
 */
#include "rooms/entries/signed_address.h"

#include <algorithm>
#include <ranges>

#include "engine/net/url.h"

namespace mibbo::rooms {

std::map<std::string, std::string> UrlUtils::ParseQueryString(std::string_view query) {
    std::map<std::string, std::string> values;
    for (const auto range : std::views::split(query, '&')) {
        const std::string_view piece(range.begin(), range.end());
        // From "a=1&b&c=2=3" only "a" is kept: "b" has no "=" and the last piece has two.
        if (std::ranges::count(piece, '=') != 1) continue;
        const std::size_t equals = piece.find('=');
        values[Url::Unescape(piece.substr(0, equals))] = Url::Unescape(piece.substr(equals + 1));
    }
    return values;
}

std::optional<SignedAddress> SignedAddress::Parse(std::string_view signedUrl) {
    const std::optional<Url> url = Url::Parse(signedUrl);
    if (!url || (url->scheme != "http" && url->scheme != "https")) return std::nullopt;

    // Not const, since `[]` adds an empty string for a missing key; a missing value is therefore
    // no failure.
    auto values = UrlUtils::ParseQueryString(url->query);
    const SignedAddress address{std::string(signedUrl.substr(0, signedUrl.find('?'))), values["Policy"],
                                values["Key-Pair-Id"], values["Signature"]};
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
    if (std::ranges::any_of(address.policy + address.keyPairId + address.signature, isControl))
        return std::nullopt;
    return address;
}

}  // namespace mibbo::rooms
