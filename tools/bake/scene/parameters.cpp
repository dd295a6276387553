/*
 * Copies a tree of JSON while replacing the placeholders in its keys and texts by values. Fill
 * walks the tree and hands longer texts to FillText, and both get each value from ValueOf, which
 * tries the parameters by name before it calculates a formula. A formula that fails is refused at
 * the node that held the text.
 */
#include "bake/scene/parameters.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/placeholders.h"
#include "bake/scene/arithmetic.h"

namespace mibbo::bake {

Json Parameters::Fill(const Json& node) const {
    Json filled;
    if (node.IsArray()) {
        filled = Json::Array{};
        for (const Json& item : node.Items()) filled.Append(Fill(item));
    } else if (node.IsObject()) {
        filled = Json::Object{};
        for (const auto& [key, value] : node.Members()) filled.Set(FillText(key, value), Fill(value));
    } else if (node.IsString() && node.AsString().find('$') != std::string::npos) {
        std::vector<std::string> placeholders;
        // This pass puts nothing in place of each placeholder, so `rest` is the literal text
        // around them. One placeholder with nothing around it keeps the type of its value, while
        // two side by side are spelled out as text.
        const auto rest = FillPlaceholders(node.AsString(), [&](std::string_view placeholder) {
            placeholders.emplace_back(placeholder);
            return std::string();
        });
        const bool whole = rest.empty() && placeholders.size() == 1;
        filled = whole ? ValueOf(placeholders[0], node) : Json(FillText(node.AsString(), node));
    } else {
        return node;
    }
    // A parameter's value that already knows its place keeps it.
    if (!filled.Where()) filled.SetWhere(node.Where());
    return filled;
}

std::string Parameters::FillText(std::string_view text, const Json& where) const {
    return FillPlaceholders(text, [&](std::string_view placeholder) {
        const Json value = ValueOf(placeholder, where);
        return value.IsString() ? value.AsString() : value.Dump();
    });
}

Json Parameters::ValueOf(std::string_view placeholder, const Json& where) const {
    // A direct hit may be of any type. Only names inside a formula have to be numbers.
    if (const auto found = values.find(placeholder); found != values.end()) return found->second;
    try {
        const double result = Calculate(placeholder, [this](std::string_view name) {
            if (!Named(name).IsNumber()) throw std::runtime_error(fmt::format("${} is not a number", name));
            return Named(name).AsDouble();
        });
        // A result without a fraction becomes an integer: 3.0 gives 3, while 2.5 stays a double.
        return result == std::round(result) ? Json(std::llround(result)) : Json(result);
    } catch (const std::runtime_error& error) {
        where.Refuse(error.what());
    }
}

const Json& Parameters::Named(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw std::runtime_error(fmt::format("there is no parameter ${} here", name));
    return found->second;
}

}  // namespace mibbo::bake
