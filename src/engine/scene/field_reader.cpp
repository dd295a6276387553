/*
 * Resolves field values for the running app: assets are loaded, colours are parsed from text, and
 * object references are searched for outwards from `owner`. A value that cannot be resolved is
 * refused through its Json, while the reader's own Refuse only reports, so that reading can go on.
 */
#include "engine/scene/field_reader.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/faults.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

std::shared_ptr<const AssetData> FieldReader::ReadAsset(const AssetKind& kind, const Json& reference) {
    return Assets::Load(kind, reference.AsString());
}

std::string FieldReader::ReadKeyStem(const AssetKind&, const Json& reference, std::string_view) {
    // No member of the family is looked up here, so a missing one goes unnoticed at this point.
    return reference.AsString();
}

Color FieldReader::ReadColor(const Json& text) {
    const std::optional<Color> color = Color::FromHex(text.AsString());
    if (!color) text.Refuse(fmt::format("unknown colour '{}'", text.AsString()));
    return *color;
}

void FieldReader::Refuse(const DataError& error) {
    Faults::Report(owner ? fmt::format("{}: {}", owner->Path(), error.what()) : error.what());
}

SceneObject& FieldReader::ReadObject(const Json& reference, std::string_view wanted,
                                     const std::function<bool(SceneObject&)>& accept) const {
    if (!owner) reference.Refuse("a table cannot refer to a scene object");
    const std::string& tail = reference.AsString();
    SceneObject* found = nullptr;
    // These two name one object exactly; if it is absent or not accepted, no wider search follows.
    if (tail == "." || tail == "..") {
        SceneObject* named = tail == "." ? owner : owner->Parent();
        if (named && accept(*named)) found = named;
    } else {
        found = owner->FindNearest(
            [&](SceneObject& object) { return object.HasPathTail(tail) && accept(object); });
    }
    if (!found) reference.Refuse(fmt::format("no {} at '{}'", wanted, tail));
    return *found;
}

}  // namespace mibbo
