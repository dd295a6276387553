/*
 * Turns YAML text into Json nodes that know their file and line, and refuses bad nodes with that
 * place. YamlReader holds one libyaml event at a time: Next replaces it, and Node, List and Map
 * call each other to read what follows. Node expects the first event of its node to be current and
 * leaves the last one current, so the caller steps on. CheckKeys works on finished nodes and gets
 * its hints from Suggestion, which compares words by EditDistance.
 */
#include "bake/yaml.h"

#include <fmt/format.h>
#include <yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <numeric>
#include <vector>

namespace mibbo::bake {
namespace {

std::string_view View(const yaml_char_t* text) {
    return reinterpret_cast<const char*>(text);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // Parsing may stop early without an error, as at the "p" of "12p4", so the end must be checked
    // as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Json PlainScalar(std::string_view text) {
    if (text.empty() || text == "~" || text == "null") return nullptr;
    if (text == "true" || text == "false") return text == "true";
    // The last letter tells a number from "inf" and "nan", which are words here.
    if (std::isalpha(static_cast<unsigned char>(text.back()))) return text;
    // from_chars takes a leading minus but no plus, so the plus is cut off first.
    const auto digits = text.substr(text.starts_with('+') ? 1 : 0);
    // Whole numbers are tried first, so "12" stays an integer. "1.5" stops at the point and "1e3"
    // at the letter, so both become reals, as does a whole number too large for 64 bits.
    if (std::int64_t whole = 0; ParseNumber(digits, whole)) return whole;
    if (double real = 0; ParseNumber(digits, real)) return real;
    return text;
}

class YamlReader final {
public:
    // The parser reads from `text` in place and `path` is kept as a view, so both must outlive the
    // reader. An empty view may hold a null pointer, which libyaml does not take, hence the "".
    YamlReader(std::string_view text, std::string_view path) : path(path) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(
            &parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()), text.size());
    }
    ~YamlReader() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }
    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;

    Json Document() {
        Next();
        Json document;
        document.SetWhere({path, 1});
        if (Next() == YAML_STREAM_END_EVENT) return document;
        Next();
        document = Node();
        Next();
        if (Next() != YAML_STREAM_END_EVENT) Refuse("a file holds one document");
        return document;
    }

private:
    yaml_event_type_t Next() {
        // This frees the strings of the last event, so whatever is needed from it must be copied
        // before the next call. The event starts zeroed, which leaves the first call nothing to
        // free.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            // libyaml counts lines from 0.
            throw Refusal(path, static_cast<int>(parser.problem_mark.line) + 1,
                          fmt::format("{} {}", parser.problem, parser.context ? parser.context : ""));
        }
        return event.type;
    }

    int Line() const { return static_cast<int>(event.start_mark.line) + 1; }
    [[noreturn]] void Refuse(std::string_view message) const { throw Refusal(path, Line(), message); }

    Json Node() {
        if (event.type == YAML_ALIAS_EVENT) {
            // The node found keeps the place where it was first written, though Map gives a list
            // or map the line of its key.
            const auto found = anchors.find(std::string(View(event.data.alias.anchor)));
            if (found == anchors.end()) Refuse("this alias has no anchor above it");
            return found->second;
        }
        const int line = Line();
        const bool scalar = event.type == YAML_SCALAR_EVENT;
        const bool list = event.type == YAML_SEQUENCE_START_EVENT;
        const yaml_char_t* label = scalar ? event.data.scalar.anchor
                                   : list ? event.data.sequence_start.anchor
                                          : event.data.mapping_start.anchor;
        // Copied now, because reading the children replaces the event that owns the label.
        const std::string anchor(label ? View(label) : "");
        Json node = scalar ? Scalar() : list ? List() : Map();
        node.SetWhere({path, line});
        // Stored once the node is complete, so an alias within it cannot mean the node itself. A
        // later anchor of the same name takes over from here on.
        if (!anchor.empty()) anchors[anchor] = node;
        return node;
    }

    Json Scalar() const {
        const auto text = View(event.data.scalar.value);
        // A quoted scalar is not plain, so "12" in quotes stays text.
        return event.data.scalar.plain_implicit ? PlainScalar(text) : Json(text);
    }

    Json List() {
        Json::Array items;
        while (Next() != YAML_SEQUENCE_END_EVENT) items.push_back(Node());
        return items;
    }

    Json Map() {
        Json map = Json::Object{};
        Json::Array merged;
        while (Next() != YAML_MAPPING_END_EVENT) {
            if (event.type != YAML_SCALAR_EVENT) Refuse("a key must be plain text");
            std::string key(View(event.data.scalar.value));
            if (map.Has(key)) Refuse(fmt::format("'{}' is given twice", key));
            // Taken before Next moves on to the value.
            const int keyLine = Line();
            Next();
            Json value = Node();
            if (key == "<<") {
                // A merge names one map or a list of them. Its key does not enter the map.
                merged = value.IsArray() ? value.Items() : Json::Array{value};
                continue;
            }
            // A block starts on the line after its key, where a reader would not look for it.
            if (value.IsObject() || value.IsArray()) value.SetWhere({path, keyLine});
            map.Members().emplace_back(std::move(key), std::move(value));
        }
        // Merging waits for the closing event, so the map's own keys win even when they stand
        // below the merge, and an earlier base wins over a later one. With a: 1 and the bases {a:
        // 2, b: 3} and {b: 4}, the result is a: 1, b: 3.
        for (const Json& base : merged) {
            for (const auto& [key, value] : base.Members()) {
                if (!map.Has(key)) map.Set(key, value);
            }
        }
        return map;
    }

    std::string_view path;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Json> anchors;
};

// Counts the letters to insert, drop or change, ignoring case. One row is enough: row[i] is the
// distance from the letters read so far to the first i letters of `to`, and `diagonal` saves the
// value that was just overwritten. From "ab" to "b" the row goes from 0 1 to 1 1 to 2 1, so the
// distance is 1.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : from) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 0; i < to.size(); ++i) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(to[i]));
            const std::size_t best = std::min({row[i] + 1, row[i + 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = std::exchange(row[i + 1], best);
        }
    }
    return row.back();
}

}  // namespace

Refusal::Refusal(const Json& where, std::string_view message) : DataError(message, where.Where()) {}

Refusal::Refusal(std::string_view path, int line, std::string_view message)
    : DataError(line > 0 ? fmt::format("{}:{}: {}", path, line, message)
                         : fmt::format("{}: {}", path, message)) {}

Json ParseYaml(std::string_view text, std::string_view path) {
    return YamlReader(text, path).Document();
}

void CheckKeys(const Json& map, std::span<const std::string_view> allowed) {
    if (!map.IsObject()) map.Refuse(fmt::format("expected a map with the keys {}", fmt::join(allowed, ", ")));
    for (const auto& [key, value] : map.Members()) {
        if (std::ranges::count(allowed, key) > 0) continue;
        auto hint = Suggestion(key, std::vector<std::string>(allowed.begin(), allowed.end()));
        if (hint.empty()) hint = fmt::format("; the keys are {}", fmt::join(allowed, ", "));
        (value.Where() ? value : map).Refuse(fmt::format("unknown key '{}'{}", key, hint));
    }
}

void CheckKeys(const Json& map, std::initializer_list<std::string_view> allowed) {
    CheckKeys(map, std::span(allowed.begin(), allowed.size()));
}

const Json& Require(const Json& map, std::string_view key) {
    if (const Json* member = map.Find(key)) return *member;
    map.Refuse(fmt::format("'{}' is missing", key));
}

std::string Suggestion(std::string_view word, std::span<const std::string> known) {
    const auto distance = [word](const std::string& other) { return EditDistance(word, other); };
    const auto nearest = std::ranges::min_element(known, {}, distance);
    // Longer words may differ more: up to 1 for four letters, 2 for five, 3 for ten. Among equally
    // near words the first in `known` is taken.
    if (nearest == known.end() || distance(*nearest) > 1 + word.size() / 5) return {};
    return fmt::format("; did you mean '{}'?", *nearest);
}

std::string FolderOf(const Json& node) {
    const auto path = node.Where().File();
    const auto slash = path.rfind('/');
    // A file directly under content/ has no slash and gives an empty folder.
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

}  // namespace mibbo::bake
