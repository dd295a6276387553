/*
 * Turns parsed nodes into bounded numbers and plain words, and throws a Refusal that carries the
 * offending node.
 */
#include "bake/sound/reading.h"

#include <fmt/format.h>

namespace mibbo::bake {

double NumberWithin(const Json& node, double least, double most) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!node.IsNumber() || !(node.AsDouble() >= least && node.AsDouble() <= most))
        throw Refusal(node, fmt::format("expected a number from {} to {}", least, most));
    return node.AsDouble();
}

double NumberOr(const Json& map, std::string_view key, double fallback, double least, double most) {
    const Json* member = map.Find(key);
    return member ? NumberWithin(*member, least, most) : fallback;
}

std::string WordsOf(const Json& node) {
    if (node.IsNumber()) return fmt::format("{}", node.AsDouble());
    if (!node.IsString()) throw Refusal(node, "expected text");
    return node.AsString();
}

}  // namespace mibbo::bake
