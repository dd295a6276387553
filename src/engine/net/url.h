#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mibbo {

/// Headers, query values or form fields, in order.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, or an empty text.
std::string ValueOf(const NamedValues& values, std::string_view name);

/// An absolute address, taken apart.
struct Url final {
    /// Nothing when the text is not `scheme://host...` or holds spaces or control characters.
    static std::optional<Url> Parse(std::string_view text);
    /// The absolute form of a reference found in the document at `base`.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);

    /// Percent-escapes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// Undoes percent escapes; "+" stays.
    static std::string Unescape(std::string_view text);
    /// `a=1&b=2`, escaped.
    static std::string EncodeForm(const NamedValues& fields);
    /// Reads a query or a form; "+" is a space.
    static NamedValues DecodeForm(std::string_view text);

    /// Whether the host is this machine, judged without asking a name server.
    bool IsLoopback() const;
    /// `scheme://host` and the port, if one was given.
    std::string Origin() const;

    std::string scheme;  ///< Lower case, as is the host.
    std::string host;
    int port = 0;       ///< 0 when the address names none.
    std::string path;   ///< Still escaped, as is the query.
    std::string query;  ///< Without its "?".
};

}  // namespace mibbo
