#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo::drive {

/// A command that is malformed or cannot be carried out. The driver answers it and goes on.
class CommandError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the front. Quotes keep spaces within a word.
class Command final {
public:
    explicit Command(std::string_view line);

    bool HasMore() const { return next < words.size(); }
    /// `what` names the missing word in the error.
    std::string Word(std::string_view what);
    /// Finite, and not negative.
    double Number(std::string_view what);
    double NumberOr(std::string_view what, double fallback) { return HasMore() ? Number(what) : fallback; }
    /// All remaining words, joined by spaces.
    std::string Rest(std::string_view what);
    /// Throws if words are left over.
    void End() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Throws CommandError unless the whole text is one finite number.
double ParseNumber(std::string_view text, std::string_view what);

}  // namespace mibbo::drive
