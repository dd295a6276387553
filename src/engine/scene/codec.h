/*
 * Gives each field type a `Codec` with three static operations: `Read` from Json, `Write` to Json,
 * and `Copy` for clones. The compiler picks the specialisation; those of containers call the codec
 * of their item, so nested types resolve down to a simple one, and a type that no specialisation
 * fits goes by its `Describe`. `ValueTypeOf` then wraps a codec in plain functions on void
 * pointers, for callers that do not know the type. `Copy` takes a map of clones because references
 * within a cloned group have to be turned to the clones.
 */
#pragma once

// How each type of field is read from content, shown and cloned. A field can be: bool, a number, text, a
// vector, a rotation (Euler degrees), Color, Rect, Json, an enumeration with MIBBO_ENUM, a Ref to an object,
// a component or an interface, an Asset, an Event, a record with its own `Describe`, a type with
// `static FromJson` and `ToJson`, or a vector, array, optional or string-keyed map of any of these.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type_info.h"

namespace mibbo {

class SceneObject;

// Declared ahead so that the general `Codec` below can name it; the body is needed only where that
// codec is instantiated.
template <class T>
TypeInfo& TypeOf();

namespace codec {

/// A single value stands for a list of one.
std::span<const Json> AsList(const Json& data);
// The length of the span sets how many numbers are expected, except that a single number fills it
// all.
void ReadFloats(std::span<float> floats, const Json& data);
Json WriteFloats(std::span<const float> floats);
int ReadEnum(const EnumNames& names, const Json& data);
/// The object that `reference` names, or its first component that `accept` takes.
Referable& ReadObject(const Json& reference, FieldReader& reader);
// `wanted` serves only to name the type to the reader; `accept` decides what fits. It is a plain
// function pointer, so the lambda passed in cannot capture anything.
Referable& ReadComponent(const Json& reference, FieldReader& reader, const std::type_info& wanted,
                         bool (*accept)(Referable&));
// Null when there is no target, which `Codec<Ref<T>>` reads back as an empty reference.
Json WritePath(const Referable* target);

/// For values that hold no reference to a scene object.
template <class T>
struct Plain {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

// For types made of nothing but floats with no padding, since the value is treated as an array of
// them. A member of another type would be filled with the bits of a float. Content lists the
// numbers in the order in which they lie in memory.
template <class T>
struct Floats : Plain<T> {
    // For a `Vec3`, 12 bytes over 4 give 3.
    static constexpr int kFloatCount = sizeof(T) / sizeof(float);

    static void Read(T& value, const Json& data, FieldReader&) {
        ReadFloats({reinterpret_cast<float*>(&value), kFloatCount}, data);
    }
    static Json Write(const T& value) {
        return WriteFloats({reinterpret_cast<const float*>(&value), kFloatCount});
    }
};

}  // namespace codec

/// A record with its own `Describe`.
template <class T>
struct Codec {
    static void Read(T& value, const Json& data, FieldReader& reader) {
        // Checked when the codec is instantiated for a type, so an unsupported field fails to
        // compile with this message and not with one from deep inside `TypeOf`.
        static_assert(requires { &T::Describe; }, "This type cannot be a field: see codec.h");
        TypeOf<T>().Read(&value, data, reader);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CloneMap& clones) { TypeOf<T>().Copy(&to, &from, clones); }
};

// Takes any type that has both functions, even one with a `Describe` too, because a constrained
// specialisation goes before the general template.
template <class T>
    requires requires(const Json& data) { T::FromJson(data).ToJson(); }
struct Codec<T> : codec::Plain<T> {
    static void Read(T& value, const Json& data, FieldReader&) { value = T::FromJson(data); }
    static Json Write(const T& value) { return value.ToJson(); }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> : codec::Plain<T> {
    // Only float counts as one float here; double, integers and bool give 0.
    static constexpr int kFloatCount = std::is_same_v<T, float> ? 1 : 0;

    static void Read(T& value, const Json& data, FieldReader&) {
        // Bool has to be asked for first: it is an integral type as well and would otherwise be
        // read as a number.
        if constexpr (std::is_same_v<T, bool>) {
            value = data.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(data.AsInt64());
        } else {
            value = static_cast<T>(data.AsDouble());
        }
    }
    static Json Write(T value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : codec::Plain<T> {
    static void Read(T& value, const Json& data, FieldReader&) {
        // `ReadEnum` works on int, so one function serves every enumeration and the cast back
        // happens here.
        value = static_cast<T>(codec::ReadEnum(NamesOfEnum(value), data));
    }
    static Json Write(T value) { return EnumName(value); }
};

template <>
struct Codec<std::string> : codec::Plain<std::string> {
    static void Read(std::string& value, const Json& data, FieldReader&);
    static Json Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> : codec::Plain<Json> {
    static void Read(Json& value, const Json& data, FieldReader&) { value = data; }
    static Json Write(const Json& value) { return value; }
};

// One number stands for all of a vector's components.
template <>
struct Codec<Vec2> : codec::Floats<Vec2> {};
template <>
struct Codec<Vec3> : codec::Floats<Vec3> {};
template <>
struct Codec<Vec4> : codec::Floats<Vec4> {};
template <>
struct Codec<Rect> : codec::Floats<Rect> {};

// Not one of `Floats`, as its components are integers: reading goes through a `Vec2` and converts.
template <>
struct Codec<IVec2> : codec::Plain<IVec2> {
    static void Read(IVec2& value, const Json& data, FieldReader&);
    static Json Write(IVec2 value) { return Json::Array{value.x, value.y}; }
};

template <>
struct Codec<Quat> : codec::Plain<Quat> {
    static void Read(Quat& value, const Json& data, FieldReader& reader);
    // Written as the Euler degrees that `Read` expects, not as the four components of the
    // quaternion.
    static Json Write(Quat value) { return Codec<Vec3>::Write(ToEuler(value)); }
};

template <>
struct Codec<Color> : codec::Plain<Color> {
    // Stated by hand because Color is not one of `Floats`: its text form needs a `Read` and
    // `Write` of its own, yet `ValueTypeOf` should still report four floats.
    static constexpr int kFloatCount = 4;

    static void Read(Color& value, const Json& data, FieldReader& reader);
    static Json Write(Color value) { return value.ToHex(); }
};

template <class T>
struct Codec<Asset<T>> : codec::Plain<Asset<T>> {
    static void Read(Asset<T>& value, const Json& data, FieldReader& reader) {
        const auto asset = data.IsNull() ? nullptr : reader.ReadAsset(AssetKind::Of<T>(), data);
        value = std::dynamic_pointer_cast<const T>(asset);
        // An asset of another class makes the cast give null. Testing `asset` as well tells that
        // apart from null content, which simply clears the field.
        if (asset && !value) data.Refuse(asset->key + " is not a " + Types::ShortName(typeid(T)));
    }
    static Json Write(const Asset<T>& value) { return value ? Json(value->key) : Json(); }
};

// Does not derive from `Plain`, because a copied reference may have to point somewhere else than
// the original.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& data, FieldReader& reader) {
        if (data.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            value = dynamic_cast<T*>(&codec::ReadObject(data, reader));
        } else {
            const auto accept = [](Referable& component) { return dynamic_cast<T*>(&component) != nullptr; };
            // T may be an interface that is no component itself, so the cast goes across from
            // `Referable`. It cannot fail, as `accept` has made the same cast on this component.
            value = dynamic_cast<T*>(&codec::ReadComponent(data, reader, typeid(T), accept));
        }
    }
    static Json Write(const Ref<T>& value) {
        return codec::WritePath(dynamic_cast<const Referable*>(value.Get()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        // The map leads from originals to clones. A reference to something cloned along with its
        // holder, such as a child, moves to the clone's child; one to an object outside the group
        // is not found and keeps its target.
        const auto clone = clones.find(dynamic_cast<const Referable*>(from.Get()));
        to = clone != clones.end() ? Ref<T>(dynamic_cast<T*>(clone->second)) : from;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& data, FieldReader& reader) {
        value.reset();
        // Null leaves the optional empty. Otherwise a fresh T is put in first, as the item's codec
        // needs a value to read into, and nothing of the old one shows through.
        if (!data.IsNull()) Codec<T>::Read(*(value = T{}), data, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        // Goes through the item's codec and not plain assignment, since T may hold references.
        if (from) Codec<T>::Copy(*(to = T{}), *from, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& data, FieldReader& reader) {
        list.clear();
        // For a list of `Vec2`, [1, 2] is two vectors, (1, 1) and (2, 2), and a lone 3 is a list
        // with just (3, 3).
        for (const Json& item : codec::AsList(data)) {
            // Read into a local and then moved in: the elements of a `vector<bool>` cannot be
            // bound to a `bool&`.
            T value{};
            Codec<T>::Read(value, item, reader);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json::Array items;
        for (const T& value : list) items.push_back(Codec<T>::Write(value));
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        to.clear();
        for (const T& original : from) {
            T value{};
            Codec<T>::Copy(value, original, clones);
            to.push_back(std::move(value));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& data, FieldReader& reader) {
        // The count has to match exactly, and a single value does not stand for a list here. Items
        // are read over the existing ones, without a reset to T{}.
        if (data.Items().size() != N) data.Refuse("expected " + std::to_string(N) + " items");
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(list[i], data.At(i), reader);
    }
    static Json Write(const std::array<T, N>& list) {
        Json::Array items;
        for (const T& value : list) items.push_back(Codec<T>::Write(value));
        return items;
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CloneMap& clones) {
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Copy(to[i], from[i], clones);
    }
};

// `Compare` is left open so that maps with an ordering of their own match too.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& map, const Json& data, FieldReader& reader) {
        map.clear();
        // The index makes a default entry for the codec to fill. The clear above means that
        // content replaces the map and does not add to it.
        for (const auto& [name, member] : data.Members()) Codec<T>::Read(map[name], member, reader);
    }
    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [name, value] : map) members.emplace_back(name, Codec<T>::Write(value));
        return members;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [name, value] : from) Codec<T>::Copy(to[name], value, clones);
    }
};

template <class T>
const ValueType& ValueTypeOf() {
    // One constant for each T, alive for the whole run, so the reference may be kept. The lambdas
    // capture nothing and turn into plain function pointers. They trust the caller that each void
    // pointer really points at a T; nothing checks it.
    static constexpr ValueType kType{
        &typeid(T),
        [](void* value, const Json& data, FieldReader& reader) {
            Codec<T>::Read(*static_cast<T*>(value), data, reader);
        },
        [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
        [](void* to, const void* from, const CloneMap& clones) {
            Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
        },
        [] {
            // A codec without the constant, such as that of a string or Quat, gives 0 instead of
            // an error; float gives 1 and `Vec3` 3. The lambda is called on the spot, so the
            // number is stored and not a function.
            if constexpr (requires { Codec<T>::kFloatCount; })
                return Codec<T>::kFloatCount;
            else
                return 0;
        }()};
    return kType;
}

}  // namespace mibbo
