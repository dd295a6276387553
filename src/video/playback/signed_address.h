#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mibbo::video {

namespace UrlUtils {

using QueryValues = std::map<std::string, std::string>;

/// Percent escapes are undone and "+" stays. A piece without exactly one "=" is skipped; of two with one key,
/// the later holds.
QueryValues ParseQueryString(std::string_view query);
/// As a form is read: "+" is a space, and a value may hold "=".
QueryValues ParseFormQuery(std::string_view query);

}  // namespace UrlUtils

/// A film's address without its query, and the three values from that query which travel as cookies.
struct SignedAddress {
    /// Nothing for an address that is not http(s), or whose values hold control characters: they go into a
    /// request's header.
    static std::optional<SignedAddress> Parse(
        std::string_view signedUrl,
        UrlUtils::QueryValues (*parseQuery)(std::string_view) = UrlUtils::ParseQueryString);

    std::string url;
    std::string policy;
    std::string keyPairId;
    std::string signature;
};

}  // namespace mibbo::video
