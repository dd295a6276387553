#pragma once

// An asset is immutable data, loaded by key and shared for as long as some handle to it lives.
// A kind of asset derives from AssetData and has
//
//     static constexpr std::string_view kKind = "picture";
//     static std::shared_ptr<Picture> Decode(const AssetFile& file);  // Any thread; throws for bad data.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace mibbo {

class AssetData {
public:
    virtual ~AssetData() = default;

    /// The last part of the key.
    std::string_view Name() const { return std::string_view(key).substr(key.rfind('/') + 1); }

    /// Set by whoever loads it; empty for an asset made at run time.
    std::string key;
};

/// The baked bytes of one asset.
struct AssetFile {
    std::string key;
    std::string bytes;

    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    }
};

/// How to load one kind, for code that does not know the type.
struct AssetKind {
    std::string_view name;
    std::shared_ptr<AssetData> (*decode)(const AssetFile&);

    template <class T>
    static AssetKind Of() {
        static_cast<void>(kRegistered<T>);
        return {T::kKind,
                [](const AssetFile& file) -> std::shared_ptr<AssetData> { return T::Decode(file); }};
    }

private:
    static bool Register(AssetKind kind);

    /// Every kind that any code loads is known from start-up, so that dependencies can be decoded ahead.
    template <class T>
    static inline const bool kRegistered = Register(Of<T>());
};

/// A shared handle that may be empty. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, const T*>
    Asset(std::shared_ptr<U> data) : data(std::move(data)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Asset(const Asset<U>& other) : data(other.Shared()) {}

    const T* Get() const { return data.get(); }
    const std::shared_ptr<const T>& Shared() const { return data; }
    explicit operator bool() const { return data != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!data) throw AbsentReference();
        return *data;
    }

    /// Empty unless it is a `U`.
    template <class U>
    Asset<U> As() const {
        return std::dynamic_pointer_cast<const U>(data);
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<const T> data;
};

}  // namespace mibbo
