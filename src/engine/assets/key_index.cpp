/*
 * Turns the tail of a path into a full key by way of its last name. Keys are filed by kind and
 * then by the name after their last '/', in sorted lists that Matches narrows and Find ranks by
 * distance from a folder.
 */
#include "engine/assets/key_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace mibbo {
namespace {

// Without a '/', rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
std::string_view LastName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// Folders to climb from `folder`, then folders to descend, to reach `key`.
std::pair<long, long> Distance(std::string_view key, std::string_view folder) {
    // The closing '/' makes the last folder count as one to climb. From "toys/cars" to
    // "toys/carts/x" the texts part after "toys/car", leaving "s/" and "ts/x": one up, one down.
    const std::string from = folder.empty() ? "" : std::string(folder) + "/";
    const auto [inKey, inFrom] = std::ranges::mismatch(key, from);
    return {std::count(inFrom, from.end(), '/'), std::count(inKey, key.end(), '/')};
}

}  // namespace

bool IsTailOf(std::string_view tail, std::string_view path) {
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

void KeyIndex::Add(std::string_view kind, std::string key) {
    auto& keys = kinds[std::string(kind)][std::string(LastName(key))];
    const auto place = std::ranges::lower_bound(keys, key);
    if (place == keys.end() || *place != key) keys.insert(place, std::move(key));
}

std::optional<std::string> KeyIndex::Find(std::string_view kind, std::string_view tail,
                                          std::string_view folder) const {
    const auto matches = Matches(kind, tail);
    const std::string* best = nullptr;
    const std::string* rival = nullptr;
    for (const auto& key : matches) {
        // Pairs compare the climb first and the descent second. A nearer key also clears the
        // rival, since a tie matters only at the least distance.
        if (!best || Distance(key, folder) < Distance(*best, folder)) {
            best = &key;
            rival = nullptr;
        } else if (Distance(key, folder) == Distance(*best, folder)) {
            rival = &key;
        }
    }
    if (rival) {
        throw std::runtime_error(fmt::format("the {} '{}' could be '{}' or '{}'", kind, tail, *best, *rival));
    }
    return best ? std::optional(*best) : std::nullopt;
}

std::vector<std::string> KeyIndex::Matches(std::string_view kind, std::string_view tail) const {
    const auto ofKind = kinds.find(kind);
    if (ofKind == kinds.end()) return {};
    const auto named = ofKind->second.find(LastName(tail));
    if (named == ofKind->second.end()) return {};

    std::vector<std::string> matches;
    for (const auto& key : named->second) {
        // An exact key is returned alone, so Find cannot call it ambiguous.
        if (key == tail) return {key};
        if (IsTailOf(tail, key)) matches.push_back(key);
    }
    return matches;
}

std::vector<std::string> KeyIndex::Keys(std::string_view kind) const {
    std::vector<std::string> all;
    if (const auto ofKind = kinds.find(kind); ofKind != kinds.end()) {
        for (const auto& [name, keys] : ofKind->second) all.insert(all.end(), keys.begin(), keys.end());
    }
    // The lists come in order of last name, which would put "z/a" before "c/b".
    std::ranges::sort(all);
    return all;
}

}  // namespace mibbo
