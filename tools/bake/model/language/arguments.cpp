/*
 * Sorts the words of a statement into settings, ordered values and options, then hands them out as
 * they are asked for. Taking an option or the settings removes them, and Next steps past a value,
 * so what remains at the end is what nobody understood. RefuseLeftovers reports that and therefore
 * belongs after the last read. The code relies on Refuse not returning: the lines after it use the
 * value that was just checked.
 */
#include "bake/model/language/arguments.h"

#include <fmt/format.h>

#include <set>

namespace mibbo::bake::shapes {
namespace {

const std::set<std::string_view> kFlags{"centred", "cutout",     "hidden", "loose",   "mirror", "mirror_z",
                                        "sharp",   "shadowless", "smooth", "sunless", "unseen"};
// A word missing from both tables is read as a plain value, so a new option has to be entered in
// one of them.
const std::set<std::string_view> kOptionsWithValue{
    "alpha",  "arc",    "as",     "at",     "axis",    "bands",   "bend",   "blend", "bones",
    "checks", "detail", "error",  "flex",   "from",    "gloss",   "glow",   "grid",  "grout",
    "grow",   "hole",   "hollow", "lift",   "pivot",   "picture", "planks", "puff",  "round",
    "scale",  "shade",  "soft",   "square", "stripes", "tiles",   "turn"};

/// Where the "=" of "name=value" is, or npos.
std::size_t SettingSign(const std::string& word) {
    // For "width=2" this is 5. A word such as "a==b" is a comparison, and "=2" has no name, so
    // neither is a setting. "width=" is one with an empty value: reading one past the last
    // character of a std::string gives a null character.
    const std::size_t sign = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789");
    const bool isSetting =
        sign != 0 && sign != std::string::npos && word[sign] == '=' && word[sign + 1] != '=';
    return isSetting ? sign : std::string::npos;
}

}  // namespace

Arguments::Arguments(const Statement& statement, std::size_t first, const Scope& scope, std::size_t nameCount)
    : statement(statement), scope(scope) {
    const std::vector<std::string>& words = statement.words;
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Settings are recognised first, even among the leading names. With first = 1 and
        // nameCount = 1, word 1 is otherwise a value although it may spell an option.
        if (const std::size_t sign = SettingSign(word); sign != std::string::npos) {
            settings.emplace_back(word.substr(0, sign), word.substr(sign + 1));
        } else if (i < first + nameCount || !IsOption(word)) {
            ordered.push_back(word);
        } else if (kFlags.contains(word)) {
            options.emplace(word, "");
        } else {
            // The next word is taken whatever it looks like, so an option's name can serve as a
            // value.
            if (++i == words.size()) statement.Refuse(fmt::format("'{}' needs a value", word));
            options.emplace(word, words[i]);
        }
    }
}

bool Arguments::IsOption(std::string_view word) {
    return kFlags.contains(word) || kOptionsWithValue.contains(word);
}

const std::string& Arguments::Next(std::string_view what) {
    if (!HasNext()) statement.Refuse(fmt::format("the {} is missing", what));
    return ordered[next++];
}

// Each call uses up one entry. An option written twice leaves its second entry behind for
// RefuseLeftovers to report.
std::optional<std::string> Arguments::Option(std::string_view name) {
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return std::move(options.extract(found).mapped());
}

float Arguments::NumberOr(std::string_view option, float fallback) {
    const auto word = Option(option);
    return word ? Number(*word) : fallback;
}

Vec4 Arguments::Numbers(std::string_view word, int count) const {
    const Value value = scope.Single(Any(word));
    // A lone number is returned as it came, so callers count on it filling all the components they
    // read.
    if (value.kind != Value::Kind::Numbers || (value.count != 1 && value.count != count)) {
        statement.Refuse(count == 1 ? fmt::format("'{}' should be one number", word)
                                    : fmt::format("'{}' should be {} numbers", word, count));
    }
    return value.numbers;
}

Vec4 Arguments::Sizes(std::string_view word, int count) const {
    const Vec4 sizes = Numbers(word, count);
    for (int i = 0; i < count; ++i) {
        if (sizes[i] <= 0) statement.Refuse(fmt::format("'{}' should be above zero", word));
    }
    return sizes;
}

Vec4 Arguments::AsRgba(const Value& value, std::string_view word) const {
    if (value.kind != Value::Kind::Color) statement.Refuse(fmt::format("'{}' should be a colour", word));
    return value.numbers;
}

Vec4 Arguments::Rgba(std::string_view word) const {
    return AsRgba(scope.Single(Any(word)), word);
}

std::vector<Vec4> Arguments::RgbaList(std::string_view word) const {
    const Value value = Any(word);
    if (value.kind != Value::Kind::List) return {AsRgba(value, word)};
    std::vector<Vec4> colors;
    for (const Value& item : value.items) colors.push_back(AsRgba(item, word));
    return colors;
}

std::string Arguments::Text(std::string_view word) const {
    const Value value = scope.Single(Any(word));
    if (value.kind != Value::Kind::Text) statement.Refuse(fmt::format("'{}' should be a quoted text", word));
    return value.text;
}

Mat4 Arguments::Placement() {
    Mat4 placement(1);
    if (const auto at = Option("at")) placement *= Moved(Vector(*at));
    if (const auto turn = Option("turn")) placement *= Turned(Vector(*turn));
    if (const auto scale = Option("scale")) {
        const Vec3 factors = Vector(*scale);
        // A zero factor would leave a matrix without an inverse. Negative factors pass, and
        // reflect.
        if (factors.x * factors.y * factors.z == 0) statement.Refuse("a scale may not be zero");
        placement *= Scaled(factors);
    }
    return placement;
}

void Arguments::RefuseLeftovers() const {
    // A misspelt option was filed as a value by the constructor, which is why the message covers
    // both cases. Only the first leftover is named.
    if (HasNext())
        statement.Refuse(fmt::format("'{}' is not an option, and one value too many", ordered[next]));
    if (!options.empty()) statement.Refuse(fmt::format("'{}' has no meaning here", options.begin()->first));
    if (!settings.empty()) statement.Refuse(fmt::format("'{}=' has no meaning here", settings[0].first));
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Scaled(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

}  // namespace mibbo::bake::shapes
