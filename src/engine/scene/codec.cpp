/*
 * Holds the parts of the codecs that need no template: lists of floats, enumerations, references
 * to scene objects, and the types with more than one spelling in content. The templates in the
 * header hand over spans, name tables and callbacks, and cast the results back to the field's own
 * type.
 */
#include "engine/scene/codec.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace mibbo {

std::span<const Json> codec::AsList(const Json& data) {
    // Null takes the way of an array and does not count as one item. The span of one points at
    // `data` itself, so it must not outlive it.
    return data.IsArray() || data.IsNull() ? std::span(data.Items()) : std::span(&data, 1);
}

void codec::ReadFloats(std::span<float> floats, const Json& data) {
    if (data.IsNumber()) {
        std::ranges::fill(floats, data.AsFloat());
        return;
    }
    if (data.Items().size() != floats.size()) data.Refuse(fmt::format("expected {} numbers", floats.size()));
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = data.At(i).AsFloat();
}

Json codec::WriteFloats(std::span<const float> floats) {
    return Json::Array(floats.begin(), floats.end());
}

int codec::ReadEnum(const EnumNames& names, const Json& data) {
    // An integer is taken as the value itself, without a look at the names.
    if (data.IsInteger()) return data.AsInt();
    if (const std::optional<int> value = names.ValueOf(data.AsString())) return *value;
    std::vector<std::string_view> known;
    for (const auto& [name, value] : names.Entries()) known.push_back(name);
    // `Refuse` must not return, as no value is given after it.
    data.Refuse(fmt::format("'{}' is not one of: {}", data.AsString(), fmt::join(known, ", ")));
}

Referable& codec::ReadObject(const Json& reference, FieldReader& reader) {
    return reader.ReadObject(reference, "object", [](SceneObject&) { return true; });
}

Referable& codec::ReadComponent(const Json& reference, FieldReader& reader, const std::type_info& wanted,
                                bool (*accept)(Referable&)) {
    Component* found = nullptr;
    reader.ReadObject(reference, Types::ShortName(wanted), [&](SceneObject& object) {
        // The reader hands back the object, but the component is wanted, so the callback keeps it
        // in `found`. The dereference below relies on the reader returning only after the callback
        // has accepted an object.
        found = object.FindComponent([&](Component& component) { return accept(component); });
        return found != nullptr;
    });
    return *found;
}

Json codec::WritePath(const Referable* target) {
    // A component is written as the path of its object, which does not tell it from its siblings;
    // reading takes the first one of a fitting type. A null target fails both casts and gives
    // null.
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->Object().Path();
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
    return {};
}

void Codec<std::string>::Read(std::string& value, const Json& data, FieldReader&) {
    // YAML reads an unquoted 7 as a number.
    value = data.IsNumber() ? data.Dump() : data.AsString();
}

void Codec<IVec2>::Read(IVec2& value, const Json& data, FieldReader& reader) {
    Vec2 exact;
    Codec<Vec2>::Read(exact, data, reader);
    // The conversion drops the fraction: 2.7 becomes 2.
    value = exact;
}

void Codec<Quat>::Read(Quat& value, const Json& data, FieldReader& reader) {
    Vec3 degrees;
    Codec<Vec3>::Read(degrees, data, reader);
    value = FromEuler(degrees);
}

void Codec<Color>::Read(Color& value, const Json& data, FieldReader& reader) {
    if (data.IsString()) {
        value = reader.ReadColor(data);
        return;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    // Unless there are four items, three channels are read and alpha stays 1: a lone 0.5 gives an
    // opaque grey.
    codec::ReadFloats(std::span(channels).first(data.Size() == 4 ? 4 : 3), data);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace mibbo
