/*
 * Evaluates a word of a script straight from its characters, with no tree in between: each grammar
 * level of the evaluator calls the next tighter one and combines the values that come back. The
 * levels share one cursor, which moves forward as signs are taken. Names are looked up through the
 * chain of scopes first and as colours second. List items and the braces in quoted texts go back
 * through the scope, which starts a new evaluator for them. A list stays whole until an operation
 * needs one value; then the variable `i` picks the item.
 */
#include "bake/model/language/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace mibbo::bake::shapes {
namespace {

using Kind = Value::Kind;

// Takes the sign of `b`, unlike std::fmod: Remainder(-1, 360) is -1 - 360 * -1 = 359, so angles
// and indices wrap evenly through zero.
float Remainder(float a, float b) {
    return a - b * std::floor(a / b);
}

// Wraps in both directions: of three items, index 4 gives item 1 and index -1 gives item 2. The
// list must not be empty, or the modulo divides by zero. The result refers into `list`.
const Value& Item(const Value& list, float index) {
    const auto size = static_cast<long>(list.items.size());
    return list.items[static_cast<std::size_t>((std::lround(std::floor(index)) % size + size) % size)];
}

/// From 0 to 1; always the same for one seed.
float Noise(float seed) {
    // Seeds are told apart in steps of 1/1024. Without the added constant, seed 0 would pass
    // through the xors and products below unchanged and give 0.
    auto bits = static_cast<std::uint32_t>(std::lround(seed * 1024)) + 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

struct Function {
    std::size_t argumentCount;
    float (*apply)(float, float, float);
};

// Angles are in degrees. The argument count must match exactly; Call refuses anything else.
const std::map<std::string, Function, std::less<>> kFunctions{
    {"sin", {1, [](float a, float, float) { return std::sin(glm::radians(a)); }}},
    {"cos", {1, [](float a, float, float) { return std::cos(glm::radians(a)); }}},
    {"abs", {1, [](float a, float, float) { return std::abs(a); }}},
    {"sqrt", {1, [](float a, float, float) { return std::sqrt(a); }}},
    {"floor", {1, [](float a, float, float) { return std::floor(a); }}},
    {"rand", {1, [](float a, float, float) { return Noise(a); }}},
    {"min", {2, [](float a, float b, float) { return std::min(a, b); }}},
    {"max", {2, [](float a, float b, float) { return std::max(a, b); }}},
    {"mix", {3, [](float a, float b, float t) { return a + (b - a) * t; }}},
};

/// Evaluates while it parses. From the loosest binding: comma, comparison, sum, product, sign.
class Evaluator final {
public:
    Evaluator(std::string_view word, const Scope& scope, const Statement& where)
        : word(word), scope(scope), where(where) {}

    Value Whole() {
        Value value = Joined(Commas());
        if (Peek() != '\0') Fail(fmt::format("'{}' is not expected", Peek()));
        return value;
    }

private:
    // Holds at least one value, so empty parentheses are refused when Name finds nothing to read.
    std::vector<Value> Commas() {
        std::vector<Value> values{Comparison()};
        while (Take(",")) values.push_back(Comparison());
        return values;
    }

    // One value passes through untouched and may still be a list, a text or a colour. Several are
    // flattened into one vector: "(1,2),3" gives three numbers. A colour counts as four, so
    // nothing can be joined to it.
    Value Joined(const std::vector<Value>& values) {
        if (values.size() == 1) return values[0];
        Value vector{Kind::Numbers, Vec4(0), 0, {}, {}};
        for (const Value& written : values) {
            const Value value = Numeric(written);
            if (vector.count + value.count > 4) Fail("more than four numbers");
            for (int i = 0; i < value.count; ++i) vector.numbers[vector.count++] = value.numbers[i];
        }
        return vector;
    }

    Value Comparison() {
        const Value a = Sum();
        // The longer signs come first; otherwise "<" would match the start of "<=" and leave "="
        // behind.
        for (const std::string_view sign : {"<=", ">=", "==", "!=", "<", ">"}) {
            if (!Take(sign)) continue;
            const Value left = scope.Single(a), right = scope.Single(Sum());
            // Kind and count play no part: a single 1 fills all four numbers and so equals
            // (1,1,1,1).
            const bool same = left.numbers == right.numbers && left.text == right.text;
            if (sign == "!=") return Value::Number(!same);
            // For equal sides the two-character signs left here ("<=", ">=", "==") hold and "<"
            // and ">" do not. For unequal sides "==" gives 0.
            if (same || sign == "==") return Value::Number(same && sign.size() == 2);
            // The sides differ here, and their first numbers alone decide: for 2 > 5, (2 < 5) ==
            // false gives 0.
            return Value::Number((left.numbers.x < right.numbers.x) == (sign[0] == '<'));
        }
        return a;
    }

    // The loop binds to the left: 7-2-1 is (7-2)-1 = 4.
    Value Sum() {
        Value a = Product();
        for (;;) {
            if (Take("+")) {
                a = Apply({a, Product()}, [](float x, float y, float) { return x + y; });
            } else if (Take("-")) {
                a = Apply({a, Product()}, [](float x, float y, float) { return x - y; });
            } else {
                return a;
            }
        }
    }

    // Dividing by zero, or taking a remainder by zero, gives an infinity or a NaN, which Apply
    // refuses.
    Value Product() {
        Value a = Signed();
        for (;;) {
            if (Take("*")) {
                a = Apply({a, Signed()}, [](float x, float y, float) { return x * y; });
            } else if (Take("/")) {
                a = Apply({a, Signed()}, [](float x, float y, float) { return x / y; });
            } else if (Take("%")) {
                a = Apply({a, Signed()}, [](float x, float y, float) { return Remainder(x, y); });
            } else {
                return a;
            }
        }
    }

    // The minus covers the suffixes too: "-a[0]" negates the item, and "--2" is 2.
    Value Signed() {
        if (Take("-")) return Apply({Signed()}, [](float x, float, float) { return -x; });
        Value value = Atom();
        for (;;) {
            if (Take("[")) {
                if (value.kind != Kind::List) Fail("only a list has items");
                // The explicit copy matters: Item refers into `value`, which the assignment
                // overwrites. An item may itself be a list, so "a[0][1]" works.
                value = Value(Item(value, Numeric(Sum()).numbers.x));
                Expect("]");
            } else if (Take(".")) {
                const std::size_t axis = std::string_view("xyz").find(Name());
                // A name that is not found gives npos, which is above 2 as well.
                if (axis > 2) Fail("x, y or z must follow the dot");
                value = Value::Number(Numeric(value).numbers[static_cast<int>(axis)]);
            } else {
                return value;
            }
        }
    }

    Value Atom() {
        if (Take("(")) {
            const Value value = Joined(Commas());
            Expect(")");
            return value;
        }
        if (Take("[")) return List();
        if (Take("\"")) {
            const std::size_t start = at;
            // Without a closing quote the cursor stops at the end of the word, so Expect reports
            // the missing quote.
            at = std::min(word.find('"', at), word.size());
            const std::string text = scope.Spell(word.substr(start, at - start), where);
            Expect("\"");
            return {Kind::Text, Vec4(0), 0, text, {}};
        }
        if (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') {
            float number = 0;
            const auto [end, error] = std::from_chars(word.data() + at, word.data() + word.size(), number);
            if (error != std::errc()) Fail("a number is malformed");
            at = static_cast<std::size_t>(end - word.data());
            return Value::Number(number);
        }
        // The "#" is put back in front, since the colour finder expects it there.
        const std::string name = Take("#") ? "#" + Name() : Name();
        // A name before a parenthesis is a function even if a variable has the same name;
        // otherwise a variable hides a colour.
        if (Take("(")) return Call(name);
        if (const Value* variable = scope.Find(name)) return *variable;
        if (const auto color = scope.findColor(name)) return Value::Rgba(*color);
        Fail(fmt::format("'{}' is neither a variable, a colour nor an option", name));
    }

    // Finds the matching bracket by depth, then evaluates each word between as an expression of
    // its own, so "[1 [2 3]]" has a list as its second item. The cursor ends just behind the
    // closing bracket.
    Value List() {
        const std::size_t start = at;
        for (int depth = 1; depth > 0; ++at) {
            if (at == word.size()) Fail("']' is missing");
            depth += (word[at] == '[') - (word[at] == ']');
        }
        Value list{Kind::List, Vec4(0), 0, {}, {}};
        for (const std::string& item : SplitWords(word.substr(start, at - 1 - start))) {
            list.items.push_back(scope.Evaluate(item, where));
        }
        // Item relies on this refusal, as it divides by the number of items.
        if (list.items.empty()) Fail("the list is empty");
        return list;
    }

    // Commas separate arguments, so a vector needs its own parentheses: "max((1,2),0)".
    Value Call(const std::string& name) {
        const std::vector<Value> arguments = Commas();
        Expect(")");
        if ((name == "light" || name == "dark") && arguments.size() == 2) {
            // Darkening leans towards violet, as the shadows do.
            Value color = Numeric(arguments[0]);
            const Vec3 plain(color.numbers);
            // Squaring darkens dim channels more strongly, and the weights leave blue highest: a
            // grey of 0.5 heads for (0.05, 0.025, 0.0625). Alpha is kept.
            const Vec3 goal = name == "light" ? Vec3(1) : plain * plain * Vec3(0.2f, 0.1f, 0.25f);
            color.numbers = Vec4(glm::mix(plain, goal, Numeric(arguments[1]).numbers.x), color.numbers.w);
            return color;
        }
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || function->second.argumentCount != arguments.size()) {
            Fail(fmt::format("there is no function '{}' of {} values", name, arguments.size()));
        }
        return Apply(arguments, function->second.apply);
    }

    /// Number by number; a single number goes with each of a vector's.
    Value Apply(const std::vector<Value>& operands, float (*apply)(float, float, float)) {
        // Stays a single number unless an operand has more. The last such operand gives its kind
        // and length, so a colour times 0.5 is still a colour, with its alpha halved too.
        Value result;
        // Room for three operands, the most that a caller passes; missing ones are 0.
        Vec4 inputs[3]{};
        for (std::size_t i = 0; i < operands.size(); ++i) {
            const Value operand = Numeric(operands[i]);
            inputs[i] = operand.numbers;
            if (operand.count == 1) continue;
            if (result.count != 1 && result.count != operand.count) Fail("the vectors differ in length");
            result = operand;
        }
        // A single number is worked out four times to keep the rule that it fills all four.
        for (int i = 0; i < (result.count == 1 ? 4 : result.count); ++i) {
            result.numbers[i] = apply(inputs[0][i], inputs[1][i], inputs[2][i]);
            if (!std::isfinite(result.numbers[i])) Fail("the result is not a number");
        }
        return result;
    }

    Value Numeric(const Value& written) {
        Value value = scope.Single(written);
        if (value.kind == Kind::Text) Fail("a text is not a number");
        return value;
    }

    std::string Name() {
        const std::size_t start = at;
        while (at < word.size() && (std::isalnum(static_cast<unsigned char>(word[at])) || word[at] == '_'))
            ++at;
        if (at == start) Fail("a value is missing");
        return std::string(word.substr(start, at - start));
    }

    // Moves the cursor past spaces, so Take and Expect may compare at `at` directly. '\0' means
    // the end of the word.
    char Peek() {
        while (at < word.size() && word[at] == ' ') ++at;
        return at < word.size() ? word[at] : '\0';
    }

    // `sign` must not be empty. The cursor stays before the sign if it does not match.
    bool Take(std::string_view sign) {
        if (Peek() != sign[0] || !word.substr(at).starts_with(sign)) return false;
        at += sign.size();
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Take(sign)) Fail(fmt::format("'{}' is missing", sign));
    }

    [[noreturn]] void Fail(std::string_view why) const {
        where.Refuse(fmt::format("{} (in '{}')", why, word));
    }

    std::string_view word;
    const Scope& scope;
    const Statement& where;
    std::size_t at = 0;
};

}  // namespace

// The inner scope points to this one: it sees its variables, may hide them, and never changes
// them.
Scope Scope::Inner() const {
    Scope inner(findColor);
    inner.outer = this;
    return inner;
}

const Value* Scope::Find(std::string_view name) const {
    const auto found = variables.find(name);
    if (found != variables.end()) return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

Value Scope::Evaluate(std::string_view word, const Statement& where) const {
    return Evaluator(word, *this, where).Whole();
}

// Repeats for nested lists with the same `i`: with i = 4, [[1 2] 3] gives [1 2], then 1. Without
// an `i` the first item is taken.
Value Scope::Single(Value value) const {
    if (value.kind != Kind::List) return value;
    const Value* index = Find("i");
    return Single(Item(value, index ? index->numbers.x : 0));
}

// Replaces the first pair of braces and calls itself for the rest. With side = "left",
// "arm_{side}" becomes "arm_left".
std::string Scope::Spell(std::string_view word, const Statement& where) const {
    const std::size_t open = word.find('{');
    const std::size_t close = word.find('}', open);
    // With no opening brace, `open` is npos and so is `close`; the word is then returned as
    // written, as it is with an unclosed brace.
    if (close == std::string_view::npos) return std::string(word);
    const Value value = Single(Evaluate(word.substr(open + 1, close - open - 1), where));
    return fmt::format("{}{}{}", word.substr(0, open),
                       value.kind == Kind::Text ? value.text : fmt::format("{}", value.numbers.x),
                       Spell(word.substr(close + 1), where));
}

}  // namespace mibbo::bake::shapes
