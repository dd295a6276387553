/*
 * Answers the engine's asset questions through the job that Serve has set, so that they are noted
 * among that job's facts; with no job set, they throw.
 */
#include "bake/pipeline/job_asset_store.h"

#include "bake/pipeline/running_job.h"
#include "bake/settings_compiler.h"
#include "engine/assets/manifest.h"

namespace mibbo::bake {

void JobAssetStore::Serve(RunningJob& job, const std::function<void()>& work) {
    // The job served before is put back on both ways out, so an inner job that fails does not stay
    // in place of the outer one.
    RunningJob* outer = served.exchange(&job);
    try {
        work();
    } catch (...) {
        served = outer;
        throw;
    }
    served = outer;
}

std::optional<std::string> JobAssetStore::Find(std::string_view kind, std::string_view tail,
                                               std::string_view folder) {
    auto key = Served().Find(kind, tail, folder);
    // An atlas page is in no plan, but the pictures on it know its full key.
    if (!key && bakery.HasBaked({std::string(kind), std::string(tail)})) key = tail;
    return key;
}

std::vector<std::string> JobAssetStore::Keys(std::string_view kind) {
    return Served().Keys(kind);
}

bool JobAssetStore::IsUnbuilt(std::string_view name) {
    // Handing over the job, not the sources, lets what UnbuiltNames looks up be noted among the
    // job's facts.
    return IsListed(name, UnbuiltNames(Served()));
}

std::vector<AssetName> JobAssetStore::Dependencies(const AssetName& asset) {
    return Served().Await(asset).dependencies;
}

std::string JobAssetStore::Read(const AssetName& asset) {
    return bakery.cache.Load(Served().Await(asset).blob);
}

void JobAssetStore::OnLoad(const AssetName& asset) {
    Served().Need(asset);
}

RunningJob& JobAssetStore::Served() const {
    RunningJob* job = served;
    if (!job) throw std::logic_error("only a job on the main thread may use Assets");
    return *job;
}

}  // namespace mibbo::bake
