/*
 * Reads a manifest from JSON into structs and writes it back in the same layout. Parse checks the
 * format number before anything else, then hands each bundle to ReadBundle, which has ReadName and
 * ReadSize vet names and sizes. A field added to one direction needs its twin in the other.
 */
#include "engine/assets/manifest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json.h"

namespace mibbo {
namespace {

constexpr int kFormat = 1;
constexpr std::int64_t kLargestBytes = 512 << 20;

std::uint64_t ReadSize(const Json& size) {
    // The test comes before the cast, which would turn -1 into 18446744073709551615.
    if (size.AsInt64() < 0 || size.AsInt64() > kLargestBytes) size.Refuse("a size is out of range");
    return static_cast<std::uint64_t>(size.AsInt64());
}

// Splits at the first '/': "model/toys/car" becomes "model" and "toys/car". StaysInside refuses a
// '/' at either end, so neither part is empty.
AssetName ReadName(const Json& text) {
    const std::string& path = text.AsString();
    const auto slash = path.find('/');
    if (!StaysInside(path) || slash == std::string::npos) text.Refuse("bad asset name '" + path + "'");
    return {path.substr(0, slash), path.substr(slash + 1)};
}

Manifest::Bundle ReadBundle(const Json& json) {
    Manifest::Bundle bundle{json.At("file").AsString(), json.At("label").AsString(),
                            ReadSize(json.At("size")), json.At("sha256").AsString()};
    // The file's name goes into an address, and the sum names a file in the cache.
    if (!StaysInside(bundle.file) || bundle.file.find_first_of(":%?#") != std::string::npos) {
        json.Refuse("bad bundle path '" + bundle.file + "'");
    }
    // A SHA-256 sum is 32 bytes, hence 64 hex digits. Capitals are refused, so a sum has one
    // spelling only.
    if (bundle.sha256.size() != 64 ||
        bundle.sha256.find_first_not_of("0123456789abcdef") != std::string::npos) {
        json.Refuse("bad checksum '" + bundle.sha256 + "'");
    }
    for (const Json& asset : json.At("assets").Items()) {
        auto& entry = bundle.entries.emplace_back(ReadName(asset.At("key")), ReadSize(asset.At("size")));
        // WriteBundle leaves out an empty "needs", so the key is looked up here with [] and not
        // with At.
        for (const Json& needed : asset["needs"].Items()) entry.dependencies.push_back(ReadName(needed));
    }
    return bundle;
}

Json WriteBundle(const Manifest::Bundle& bundle) {
    Json::Array assets;
    for (const auto& entry : bundle.entries) {
        Json& asset = assets.emplace_back(Json::Object{{"key", entry.name.Path()}, {"size", entry.size}});
        Json::Array needs;
        for (const auto& needed : entry.dependencies) needs.emplace_back(needed.Path());
        if (!needs.empty()) asset.Set("needs", std::move(needs));
    }
    return Json::Object{{"file", bundle.file},
                        {"label", bundle.label},
                        {"size", bundle.size},
                        {"sha256", bundle.sha256},
                        {"assets", std::move(assets)}};
}

}  // namespace

Manifest Manifest::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    // A missing format counts as 0, which is refused like a wrong one.
    if (json["format"].IntOr(0) != kFormat) json.Refuse("not a manifest that this version can read");
    Manifest manifest;
    for (const Json& bundle : json.At("bundles").Items()) manifest.bundles.push_back(ReadBundle(bundle));
    for (const Json& name : json["unbuilt"].Items()) manifest.unbuilt.push_back(name.AsString());
    return manifest;
}

std::string Manifest::ToText() const {
    Json::Array list;
    for (const auto& bundle : bundles) list.push_back(WriteBundle(bundle));
    const Json json = Json::Object{{"format", kFormat},
                                   {"bundles", std::move(list)},
                                   {"unbuilt", Json::Array(unbuilt.begin(), unbuilt.end())}};
    return json.Dump();
}

bool IsListed(std::string_view reference, const std::vector<std::string>& names) {
    // Both "toys/car" and "toys:car" are looked up as "car". With neither separator, npos + 1 is 0
    // and the whole reference is compared.
    return std::ranges::count(names, reference.substr(reference.find_last_of("/:") + 1)) > 0;
}

bool StaysInside(std::string_view path) {
    // With a '/' at both ends, two searches cover the edges as well: "../a" becomes "/../a/",
    // while "/a", "a/" and the empty path give a "//". A name such as "a..b" passes.
    const std::string framed = "/" + std::string(path) + "/";
    // The parameter is unsigned because iscntrl is undefined for negative values, which a plain
    // char above 127 may have.
    const auto odd = [](unsigned char letter) { return letter == '\\' || std::iscntrl(letter); };
    return framed.find("//") == std::string::npos && framed.find("/../") == std::string::npos &&
           std::ranges::none_of(path, odd);
}

}  // namespace mibbo
