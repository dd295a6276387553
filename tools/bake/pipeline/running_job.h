#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "bake/files.h"
#include "bake/pipeline/bakery.h"

namespace mibbo::bake {

/// Runs one item's job, noting what it asks and what it writes.
class RunningJob final : public Job {
public:
    RunningJob(Bakery& bakery, std::size_t item) : bakery(bakery), item(item) {}

    /// Nothing when the job reported a refusal; what it throws passes through.
    std::optional<Outcome> Run();
    /// False when the job went on without an asset that was refused.
    bool IsComplete() const { return complete; }

    const Source* FindSource(std::string_view path) override;
    std::vector<const Source*> Sources(std::string_view suffix) override;
    std::optional<Color> FindColor(std::string_view text) override;
    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view folder) override;
    std::vector<std::string> Keys(std::string_view kind) override;
    void DependOn(AssetName asset) override;
    void Need(const AssetName& asset) override { Await(asset); }
    const std::string& Read(const AssetName& asset) override;
    void Prepare(const AssetName& asset) override;
    void Write(AssetName asset, std::string bytes, std::vector<AssetName> dependencies) override;
    void WriteSiteFile(std::string path, std::string bytes) override;
    void Report(const std::exception& refusal) override;
    std::filesystem::path ScratchFolder() override;

    const BakedAsset& Await(const AssetName& asset);

private:
    void Note(Fact::Topic topic, std::vector<std::string> question);

    Bakery& bakery;
    std::size_t item;

    /// A job may spread its work over threads, and the engine loads on its workers.
    std::recursive_mutex mutex;
    Outcome outcome;
    std::set<std::pair<Fact::Topic, std::vector<std::string>>> asked;
    std::set<AssetName> sharedDependencies;
    std::map<AssetName, std::string> bytesRead;
    std::optional<WorkFolder> scratch;
    bool refused = false;
    bool complete = true;
};

}  // namespace mibbo::bake
