// What a content compiler plugs into.
//
// A bake has two passes. Planning runs on every bake and must be cheap: each compiler reads its
// sources and says which assets they yield. Then the jobs run, in parallel, and only those whose
// result is not in the cache. A job is run again when its item's hash, its compiler's code, or the
// answer to anything it asked of its `Job` has changed. So a job may use only what went into the
// hash and what it gets from the `Job`, and must give the same bytes every time.
//
// There are no fixed stages: `Job::Read` bakes what it is asked for first. To refuse a source,
// throw (see yaml.h) while planning or in the job. The rest of the bake goes on.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/hash.h"
#include "bake/yaml.h"
#include "engine/assets/asset_name.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo::bake {

/// A file under content/. It lives as long as the bake, and may be read from any thread.
class Source {
public:
    virtual ~Source() = default;

    std::string path;    ///< "rooms/kitchen/props.model.yaml"
    std::string folder;  ///< "rooms/kitchen"; empty at the top.
    std::string name;    ///< "props": the file's name up to its first dot.

    virtual const std::string& Bytes() const = 0;
    /// Parsed once. Throws when the file is not well-formed.
    virtual const Json& Yaml() const = 0;

    /// The key of the one asset that the file stands for: "rooms/kitchen/props".
    std::string Key() const { return KeyOf(name); }
    /// The key of one of several assets in the file: "rooms/kitchen/toaster".
    std::string KeyOf(std::string_view assetName) const {
        return folder.empty() ? std::string(assetName) : folder + "/" + std::string(assetName);
    }
};

/// The sources. Asked through a `Plan`, nothing is remembered: put what you use into the item's
/// hash. Asked through a `Job`, every answer is remembered.
class Content {
public:
    virtual ~Content() = default;

    /// By its path under content/; null when there is none.
    virtual const Source* FindSource(std::string_view path) = 0;
    /// Every source whose name ends so, ordered by path.
    virtual std::vector<const Source*> Sources(std::string_view suffix) = 0;
    /// A name from content/palette.yaml, "#rgb", "#rrggbb" or "#rrggbbaa", optionally followed by
    /// changes ("coral dark 20", "sky light 50 alpha 40"; in percent). In sRGB, as written.
    virtual std::optional<Color> FindColor(std::string_view text) = 0;

    /// As `FindColor`, or [r, g, b] or [r, g, b, a] from 0 to 1. Refuses anything else.
    Color ReadColor(const Json& node);
};

/// One run of an item's job.
class Job : public Content {
public:
    /// The full key that `tail` means, seen from `folder`; nothing when no asset matches.
    /// Throws when two are equally near. It neither bakes the asset nor makes it a dependency.
    virtual std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                            std::string_view folder) = 0;
    /// As `Find`, seen from the folder of the file that `reference` was written in. Refuses a
    /// reference that matches nothing.
    std::string Locate(std::string_view kind, const Json& reference);
    /// `Locate` and `DependOn`: for a reference that the app will load.
    std::string Resolve(std::string_view kind, const Json& reference);
    /// The full keys of all planned assets of a kind, in order.
    virtual std::vector<std::string> Keys(std::string_view kind) = 0;

    /// Everything this job writes needs that asset at run time: they are shipped, downloaded and
    /// loaded together.
    virtual void DependOn(AssetName asset) = 0;

    /// Waits until another asset is baked. Throws when it was refused.
    virtual void Need(const AssetName& asset) = 0;
    /// The baked bytes of another asset, by full key. Throws when that asset was refused.
    virtual const std::string& Read(const AssetName& asset) = 0;
    /// Bakes an asset and all that it depends on, and lets `Assets` load them. For jobs that run
    /// the engine, which need `Item::onMainThread`. Call it before setting up any scene.
    virtual void Prepare(const AssetName& asset) = 0;

    /// Every asset that the item promised must be written. Others may be (an atlas page, say), but
    /// no source can refer to those. `dependencies` are added to those of `DependOn`.
    virtual void Write(AssetName asset, std::string bytes, std::vector<AssetName> dependencies = {}) = 0;
    /// A plain file at `path` under build/site/, such as a piece of a video stream.
    virtual void WriteSiteFile(std::string path, std::string bytes) = 0;

    /// Refuses the item but lets the job go on, so that one run reports several mistakes.
    virtual void Report(const std::exception& refusal) = 0;
    /// An empty folder for outside programs to work in. It is removed after the job.
    virtual std::filesystem::path ScratchFolder() = 0;
};

/// A unit of work and of caching.
struct Item {
    /// Whose folder decides how the assets are delivered, and who is blamed for a failure.
    const Source* source = nullptr;
    /// What the job will write. Empty for a job that only checks, or only writes site files.
    std::vector<AssetName> assets;
    /// All that `run` captured. `assets` and the source's path are added for you, its text is not.
    Hash hash;
    /// For jobs that draw or build scene objects. They run one at a time.
    bool onMainThread = false;
    /// It draws a picture or a film, which a draft bake may leave as it was last drawn.
    bool draws = false;
    /// False for a step that only other jobs read.
    bool delivered = true;
    /// Its site files go to share/mibbo/ instead, where the app can map them into memory.
    bool shipsFiles = false;
    std::function<void(Job&)> run;
};

/// Collects the items of a bake. Thread-safe.
class Plan : public Content {
public:
    virtual void Add(Item item) = 0;
    /// Reports a mistake without giving up on the rest of the source.
    virtual void Report(const std::exception& refusal) = 0;

    /// The usual case: one asset, made from one node of a source. `node` must outlive the job if
    /// `run` refers to it; nodes of `Source::Yaml` do.
    void Add(const Source& source, AssetName asset, const Json& node, std::function<void(Job&)> run);
};

class Compiler {
public:
    virtual ~Compiler() = default;

    /// Such as ".model.yaml". A file goes to the compiler with the longest suffix that fits; a
    /// file that none takes is refused.
    virtual std::vector<std::string> Suffixes() const = 0;
    /// The files and folders, from the project's root, of the code that decides what the jobs
    /// write: {"tools/bake/model"}. Their text serves as the compiler's version. Empty means the
    /// whole program, so that the jobs run again after every build.
    virtual std::vector<std::string> Code() const = 0;

    /// Called for each source, on several threads at once.
    virtual void PlanSource(const Source& /*source*/, Plan& /*plan*/) const {}
    /// Called once with all of the compiler's sources, even none, for assets gathered from several.
    virtual void PlanTogether(const std::vector<const Source*>& /*sources*/, Plan& /*plan*/) const {}
};

std::vector<std::unique_ptr<Compiler>>& Compilers();

}  // namespace mibbo::bake

/// In the compiler's .cpp file, inside its namespace.
#define MIBBO_REGISTER_COMPILER(Type)                      \
    [[maybe_unused]] static const bool kRegistered##Type = \
        (::mibbo::bake::Compilers().push_back(std::make_unique<Type>()), true)
