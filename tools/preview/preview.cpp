/*
 * Finds the assets that the given names mean, draws a panel for each and writes them as one PNG.
 * Names are resolved first, outside any guard, so an unknown one stops the run before anything is
 * drawn. Each asset is then shown from a fresh start with defaults suited to its kind and to the
 * number of assets, and a failure there costs only its own panel. With an actor given, names are
 * looked up as clips that fit it.
 */
#include "preview/preview.h"

#include <fstream>

#include "engine/animation/clip.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/assets/key_index.h"
#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "preview/panels.h"
#include "preview/stage.h"

namespace mibbo::preview {
namespace {

// Results follow this order, so a model comes before a template of the same name, which decides
// what ActorOf picks.
constexpr std::array<std::string_view, 7> kKinds{"model",  "template", "scene", "clip",
                                                 "effect", "picture",  "sound"};

/// A name is a key's tail or else a folder's, and may start with "kind:".
std::vector<AssetName> AssetsNamed(std::string_view name) {
    // Without a colon, npos + 1 wraps to 0 and the tail is the whole name. "model:sofa" splits
    // into the kind "model" and the tail "sofa".
    const std::size_t colon = name.find(':');
    const std::string_view wantedKind = colon == name.npos ? "" : name.substr(0, colon);
    std::string_view tail = name.substr(colon + 1);
    if (tail.starts_with("content/")) tail.remove_prefix(std::string_view("content/").size());
    // Slashes at both ends make whole folder names match: "sofa" becomes "/sofa/", which is not
    // found in "/sofabed/red". An empty tail becomes "/", which occurs in each key once a slash is
    // put before it, so "model:" can list a whole kind.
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
    // Folder matches count only when no key ends in the name.
    return named.empty() ? inFolder : named;
}

bool IsObjects(const AssetName& asset) {
    return asset.kind == "model" || asset.kind == "template";
}

/// A few things are shown large and from all sides, many small and from one.
Options WithDefaults(Options options, std::string_view kind, std::size_t assetCount) {
    const bool strip = kind == "clip" || kind == "effect";
    const bool few = assetCount <= 4 && !strip && !options.everyBlendShape;
    // Sizes fill the sheet's line of 2000 pixels: 8 frames of 246 with gaps of 2 take 1982, and
    // four views of 480 take 1926. The size is settled before the return below, so it is also set
    // when views were given.
    if (options.cellPixels == 0) options.cellPixels = few ? 480 : strip ? 246 : 324;
    if (!options.views.empty()) return options;
    if (!options.cuts.empty()) {
        // From above on either side, so that the faces of every cut show.
        options.views = {{35, 25}, {215, 25}};
        return options;
    }
    if (options.together || options.everyBlendShape || kind == "effect") {
        options.views = {{0, 8}};
    } else if (few) {
        options.views = {{0, 8}, {35, 22}, {90, 8}, {200, 22}};
    } else {
        options.views = {{25, strip ? 10 : 18}};
    }
    return options;
}

AssetName ActorOf(const Options& options) {
    if (options.actor.empty()) throw std::runtime_error("say with --on what acts the clip out");
    const std::vector<AssetName> candidates = AssetsNamed(options.actor);
    const auto actor = std::ranges::find_if(candidates, IsObjects);
    if (actor == candidates.end()) throw std::runtime_error(options.actor + " is no model or template");
    return *actor;
}

/// Many things have a clip called "walk". The actor's own is meant, or else those whose parts it has.
std::vector<AssetName> ClipsFor(const std::string& name, const Options& options) {
    std::vector<AssetName> clips = AssetsNamed(name);
    std::erase_if(clips, [](const AssetName& asset) { return asset.kind != Clip::kKind; });
    const AssetName actor = ActorOf(options);
    // For the actor "animals/fox" and the name "walk" this is "fox/walk", and the first clip whose
    // key ends so is taken without looking at its tracks.
    const std::string own = fmt::format("{}/{}", actor.key.substr(actor.key.rfind('/') + 1), name);
    for (const AssetName& clip : clips) {
        if (IsTailOf(own, clip.key)) return {clip};
    }
    // A single clip is accepted untested. Among several, one track that names a part the actor
    // lacks rules its clip out; tracks that name no part fit any actor.
    if (clips.size() > 1) {
        const SceneObject& subject = PlaceSubject(actor, options);
        const auto lacksPart = [&](const Track& track) {
            return !track.target.part.empty() && !subject.FindDescendant(track.target.part);
        };
        std::erase_if(clips, [&](const AssetName& clip) {
            return std::ranges::any_of(Assets::Load<Clip>(clip.key)->tracks, lacksPart);
        });
    }
    if (clips.empty()) throw std::runtime_error(fmt::format("no clip called '{}' fits {}", name, actor.key));
    return clips;
}

Panel Show(const AssetName& asset, const Options& options) {
    if (asset.kind == "clip") return ShowClip(asset.key, ActorOf(options), options);
    if (asset.kind == "effect") return ShowEffect(asset.key, options);
    if (asset.kind == "picture") return ShowPicture(asset.key, options);
    if (asset.kind == "sound") return ShowSound(asset.key);
    if (!options.cuts.empty() && IsObjects(asset)) return ShowCuts(asset, options);
    return ShowObjects(asset, options);
}

// Clears what the last asset left and resets seed and window size, so that a panel does not depend
// on those drawn before it.
void StartAfresh(const Options& options) {
    Frame::Shutdown();
    Random::SeedAll(1);
    Screen::SetWindowSize(options.screen);
}

}  // namespace

bool WriteSheet(const Options& options) {
    std::vector<AssetName> assets;
    for (const std::string& name : options.names)
        std::ranges::move(options.actor.empty() ? AssetsNamed(name) : ClipsFor(name, options),
                          std::back_inserter(assets));
    // A folder's clips need an actor, and should not spoil a look at the rest of it.
    const auto isClip = [](const AssetName& asset) { return asset.kind == "clip"; };
    // If there are only clips they stay, so that Show fails on them and says that an actor is
    // needed, instead of an empty sheet being written without a word.
    if (options.actor.empty() && !std::ranges::all_of(assets, isClip)) std::erase_if(assets, isClip);

    std::vector<Panel> panels;
    if (options.together) {
        std::erase_if(
            assets, [](const AssetName& asset) { return asset.kind != "model" && asset.kind != "template"; });
        StartAfresh(options);
        // This call is not guarded: there is only one panel, so a failure leaves nothing to write
        // and goes on to the caller.
        panels.push_back(ShowTogether(assets, WithDefaults(options, "model", assets.size())));
    } else {
        for (const AssetName& asset : assets) {
            StartAfresh(options);
            Faults::Guard(asset.kind + " " + asset.key, [&] {
                panels.push_back(Show(asset, WithDefaults(options, asset.kind, assets.size())));
            });
        }
    }

    std::ofstream file(options.output, std::ios::binary);
    // The flush comes before the test because a full disk may show only when buffered bytes are
    // really written.
    if (!(file << ComposeSheet(panels).EncodePng()).flush())
        throw std::runtime_error("cannot write " + options.output);
    return Faults::Count() == 0;
}

}  // namespace mibbo::preview
