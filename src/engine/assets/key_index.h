#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo {

/// Turns references into full keys, by one rule for the baker and the app.
class KeyIndex final {
public:
    void Add(std::string_view kind, std::string key);

    /// A full key means itself. Any other tail means the match that shares most of `folder`, and
    /// among those the one least deep. Throws `std::runtime_error` when that leaves two.
    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view folder = {}) const;

    /// Every key that `tail` could mean.
    std::vector<std::string> Matches(std::string_view kind, std::string_view tail) const;

    /// In order.
    std::vector<std::string> Keys(std::string_view kind) const;

private:
    using KeysByName = std::map<std::string, std::vector<std::string>, std::less<>>;
    std::map<std::string, KeysByName, std::less<>> kinds;
};

/// Whether `tail` is all of `path`, or its end from some '/' on.
bool IsTailOf(std::string_view tail, std::string_view path);

}  // namespace mibbo
