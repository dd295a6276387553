#include "preview/preview.h"

#include <fstream>

#include "engine/assets/asset_store.h"
#include "engine/assets/key_index.h"
#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "preview/panels.h"

namespace mibbo::preview {
namespace {

constexpr std::array<std::string_view, 5> kKinds{"model", "template", "scene", "picture", "sound"};

/// A name is a key's tail or else a folder's, and may start with "kind:".
std::vector<AssetName> AssetsNamed(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view wantedKind = colon == name.npos ? "" : name.substr(0, colon);
    std::string_view tail = name.substr(colon + 1);
    if (tail.starts_with("content/")) tail.remove_prefix(std::string_view("content/").size());
    const std::string folder = fmt::format("/{}{}", tail, tail.ends_with('/') || tail.empty() ? "" : "/");

    std::vector<AssetName> named;
    std::vector<AssetName> inFolder;
    for (const std::string_view kind : kKinds) {
        if (!wantedKind.empty() && kind != wantedKind) continue;
        for (const std::string& key : CurrentAssetStore()->Keys(kind)) {
            if (IsTailOf(tail, key)) named.push_back({std::string(kind), key});
            if (("/" + key).find(folder) != std::string::npos) inFolder.push_back({std::string(kind), key});
        }
    }
    if (named.empty() && inFolder.empty()) {
        throw std::runtime_error(fmt::format("no baked asset or folder is called '{}'", name));
    }
    return named.empty() ? inFolder : named;
}

/// A few things are shown large and from all sides, many small and from one.
void FillDefaults(Options& options, std::size_t assetCount) {
    const bool few = assetCount <= 4;
    if (options.cellPixels == 0) options.cellPixels = few && !options.everyBlendShape ? 480 : 324;
    if (!options.views.empty()) return;
    if (options.together || options.everyBlendShape) {
        options.views = {{0, 8}};
    } else if (few) {
        options.views = {{0, 8}, {35, 22}, {90, 8}, {200, 22}};
    } else {
        options.views = {{25, 18}};
    }
}

Panel Show(const AssetName& asset, const Options& options) {
    if (asset.kind == "picture") return ShowPicture(asset.key, options);
    if (asset.kind == "sound") return ShowSound(asset.key);
    return ShowObjects(asset, options);
}

void StartAfresh(const Options& options) {
    Frame::Shutdown();
    Random::SeedAll(1);
    Screen::SetWindowSize(options.screen);
}

}  // namespace

bool WriteSheet(Options options) {
    std::vector<AssetName> assets;
    for (const std::string& name : options.names)
        std::ranges::move(AssetsNamed(name), std::back_inserter(assets));
    FillDefaults(options, assets.size());

    std::vector<Panel> panels;
    if (options.together) {
        std::erase_if(
            assets, [](const AssetName& asset) { return asset.kind != "model" && asset.kind != "template"; });
        StartAfresh(options);
        panels.push_back(ShowTogether(assets, options));
    } else {
        for (const AssetName& asset : assets) {
            StartAfresh(options);
            Faults::Guard(asset.kind + " " + asset.key, [&] { panels.push_back(Show(asset, options)); });
        }
    }

    std::ofstream file(options.output, std::ios::binary);
    if (!(file << ComposeSheet(panels).EncodePng()).flush())
        throw std::runtime_error("cannot write " + options.output);
    return Faults::Count() == 0;
}

}  // namespace mibbo::preview
