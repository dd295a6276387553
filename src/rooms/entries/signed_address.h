#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mibbo::rooms {

namespace UrlUtils {

/// Percent escapes are undone and "+" stays. A piece without exactly one "=" is skipped; of two with one key,
/// the later holds.
std::map<std::string, std::string> ParseQueryString(std::string_view query);

}  // namespace UrlUtils

/// A film's address without its query, and the three values from that query which travel as cookies.
struct SignedAddress {
    /// Nothing for an address that is not http(s), or whose values hold control characters: they go into a
    /// request's header.
    static std::optional<SignedAddress> Parse(std::string_view signedUrl);

    std::string url;
    std::string policy;
    std::string keyPairId;
    std::string signature;
};

}  // namespace mibbo::rooms
