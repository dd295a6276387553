#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/model/language/expression.h"

namespace mibbo::bake::shapes {

/// The words of one statement after its verb: values in order, options ("gloss .3", "mirror") and
/// settings ("width=2"). Whatever is asked for wrongly, or never asked for, is refused.
class Arguments final {
public:
    /// Reads from word number `first` on. The first `nameCount` words are never taken for options.
    Arguments(const Statement& statement, std::size_t first, const Scope& scope, std::size_t nameCount = 0);

    static bool IsOption(std::string_view word);

    /// Moves on to the next value in order; `what` names it when it is missing.
    const std::string& Next(std::string_view what);
    bool HasNext() const { return next < ordered.size(); }

    /// The word after an option; empty for one that takes none.
    std::optional<std::string> Option(std::string_view name);
    bool Flag(std::string_view name) { return Option(name).has_value(); }
    float NumberOr(std::string_view option, float fallback);
    std::vector<std::pair<std::string, std::string>> TakeSettings() { return std::exchange(settings, {}); }

    Value Any(std::string_view word) const { return scope.Evaluate(word, statement); }
    float Number(std::string_view word) const { return Numbers(word, 1).x; }
    /// Exactly `count` numbers, or one that stands for them all.
    Vec4 Numbers(std::string_view word, int count) const;
    Vec3 Vector(std::string_view word) const { return Numbers(word, 3); }
    /// As `Numbers`, and each above zero.
    Vec4 Sizes(std::string_view word, int count) const;
    float Size(std::string_view word) const { return Sizes(word, 1).x; }
    Vec4 Rgba(std::string_view word) const;
    std::vector<Vec4> RgbaList(std::string_view word) const;
    std::string Text(std::string_view word) const;
    std::string Name(std::string_view word) const { return scope.Spell(word, statement); }

    /// The options `at`, `turn` and `scale` as one matrix: scaled first, moved last.
    Mat4 Placement();

    void RefuseLeftovers() const;

    const Statement& statement;
    const Scope& scope;

private:
    Vec4 AsRgba(const Value& value, std::string_view word) const;

    std::vector<std::string> ordered;
    std::size_t next = 0;
    std::multimap<std::string, std::string, std::less<>> options;
    std::vector<std::pair<std::string, std::string>> settings;
};

/// Degrees about Z, then X, then Y.
Mat4 Turned(Vec3 degrees);
Mat4 Moved(Vec3 offset);
Mat4 Scaled(Vec3 factors);

}  // namespace mibbo::bake::shapes
