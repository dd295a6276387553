#pragma once

// Loading by key. A reference is a whole key or any tail of one ("sofa", "living_room/sofa").
// Asking for something that does not exist is a fault; ask `Exists` first where it may be absent.
// What is loaded stays in memory until the next scene load begins, and after that while a handle lives.
// Loading never downloads: see bundles.h.

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/future.h"

namespace mibbo::Assets {

bool Exists(std::string_view kind, std::string_view reference);

/// Blocks until it is decoded. Null when it cannot be loaded. Any thread may call this.
std::shared_ptr<const AssetData> Load(const AssetKind& kind, std::string_view reference);

/// Decodes it, and all that it depends on, on workers. Never finishes in the calling frame.
Future<std::shared_ptr<const AssetData>> LoadAsync(const AssetKind& kind, std::string_view reference);

template <class T>
bool Exists(std::string_view reference) {
    return Exists(T::kKind, reference);
}

template <class T>
Asset<T> Load(std::string_view reference) {
    return std::dynamic_pointer_cast<const T>(Load(AssetKind::Of<T>(), reference));
}

template <class T>
Future<Asset<T>> LoadAsync(std::string_view reference) {
    const Promise<Asset<T>> promise;
    LoadAsync(AssetKind::Of<T>(), reference).Then([promise](const auto& load) {
        if (load.Failed()) return promise.Fail(load.Error());
        auto typed = std::dynamic_pointer_cast<const T>(load.Value());
        typed ? promise.Succeed(std::move(typed)) : promise.Fail(load.Value()->key + " is of another type");
    });
    return promise.GetFuture();
}

}  // namespace mibbo::Assets
