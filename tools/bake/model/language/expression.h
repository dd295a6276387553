// The values that a word of a script can stand for, and the arithmetic on them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/model/language/script.h"
#include "engine/core/math.h"

namespace mibbo::bake::shapes {

struct Value {
    enum class Kind { Numbers, Color, Text, List };

    Kind kind = Kind::Numbers;
    Vec4 numbers{0};  ///< A single number fills all four.
    int count = 1;
    std::string text;
    std::vector<Value> items;

    static Value Number(float number) { return {Kind::Numbers, Vec4(number), 1, {}, {}}; }
    static Value Rgba(Vec4 color) { return {Kind::Color, color, 4, {}, {}}; }
};

/// Turns a palette name or "#rrggbb" into red, green, blue and alpha.
using ColorFinder = std::function<std::optional<Vec4>(std::string_view)>;

/// The variables in force. A scope must not outlive its outer one.
class Scope final {
public:
    explicit Scope(const ColorFinder& findColor) : findColor(findColor) {}
    Scope Inner() const;

    void Set(const std::string& name, Value value) { variables[name] = std::move(value); }
    const Value* Find(std::string_view name) const;

    Value Evaluate(std::string_view word, const Statement& where) const;
    /// Where one value is needed, a list stands for its item number `i`, counted round and round.
    Value Single(Value value) const;
    /// A name as written, with each {expression} replaced by its value.
    std::string Spell(std::string_view word, const Statement& where) const;

    const ColorFinder& findColor;

private:
    const Scope* outer = nullptr;
    std::map<std::string, Value, std::less<>> variables;
};

}  // namespace mibbo::bake::shapes
