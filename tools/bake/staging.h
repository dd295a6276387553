// For jobs that run the engine, on the main thread.
#pragma once

#include "bake/compiler.h"
#include "engine/assets/assets.h"
#include "engine/scene/codec.h"

namespace mibbo::bake {

/// An engine that starts afresh, the same every time, and is emptied again when this goes.
class Staging final {
public:
    Staging();
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    /// Refuses `culprit` if the engine has met a fault since the start.
    void RefuseFaults(const Json& culprit) const;

private:
    int faultsBefore;
};

/// Bakes what `reference` names, with all that it depends on, and loads it. A job that is still
/// waiting for a bake lets others use the engine, so load everything before staging.
template <class T>
Asset<T> LoadForEngine(Job& job, const Json& reference) {
    const AssetName asset{std::string(T::kKind), job.Locate(T::kKind, reference)};
    job.Prepare(asset);
    const Asset<T> loaded = Assets::Load<T>(asset.key);
    if (!loaded) throw Refusal(reference, "the engine cannot load " + asset.key);
    return loaded;
}

/// A number, vector or enumeration, written as in a component's field.
template <class T>
T ReadOr(const Json& node, T fallback) {
    FieldReader reader;
    if (!node.IsNull()) Codec<T>::Read(fallback, node, reader);
    return fallback;
}

}  // namespace mibbo::bake
