/*
 * Numbers layer names in the order of their first mention and turns sets of them into 64-bit masks
 * and back. Reading a mask registers names not met before, so parsing content can use up layer
 * numbers.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <vector>

namespace mibbo {
namespace {

constexpr int kLayerCount = 64;

struct LayerNames {
    std::mutex mutex;
    std::vector<std::string> names{"Default"};
};

LayerNames& Known() {
    static LayerNames known;
    return known;
}

}  // namespace

int Layers::Of(std::string_view name) {
    auto& [mutex, names] = Known();
    const std::scoped_lock lock(mutex);
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives the size of the list, which is its new number: with only `Default`
    // known, the next name gets 1. With 64 names known it would be 64, for which a mask has no
    // bit.
    if (index == kLayerCount) throw DataError("too many layers");
    if (index == std::ssize(names)) names.emplace_back(name);
    return index;
}

std::string Layers::NameOf(int layer) {
    auto& [mutex, names] = Known();
    const std::scoped_lock lock(mutex);
    // Returned as a copy, since the list may grow and move its strings once the lock is released.
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask = None();
    for (const std::string_view name : names) mask.bits |= 1ULL << Layers::Of(name);
    return mask;
}

LayerMask LayerMask::FromJson(const Json& data) {
    if (data.IsObject()) return {~FromJson(data.At("except")).bits};
    if (data.IsString()) return data.AsString() == "all" ? All() : Of({data.AsString()});
    LayerMask mask = None();
    for (const Json& name : data.Items()) mask.bits |= FromJson(name).bits;
    return mask;
}

Json LayerMask::ToJson() const {
    // With more than 32 bits set, the complement has at most 31, so this recurses only once. A
    // mask of all 64 becomes an `except` with an empty list.
    if (std::popcount(bits) > kLayerCount / 2) return Json::Object{{"except", LayerMask{~bits}.ToJson()}};
    Json::Array names;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (Contains(layer)) names.emplace_back(Layers::NameOf(layer));
    }
    return names;
}

}  // namespace mibbo
