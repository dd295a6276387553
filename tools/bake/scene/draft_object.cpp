/*
 * Makes object trees from model nodes, lets components be laid over and parts be found in them,
 * and writes them out as JSON. Components are kept in a map by key, so that later fields merge
 * with earlier ones; `ToJson` turns the map into a list. `Parts` gives pointers into the
 * `children` vectors, which hold only until the vector they point into grows or goes away.
 */
#include "bake/scene/draft_object.h"

#include <fnmatch.h>

#include "engine/assets/model.h"

namespace mibbo::bake {
namespace {

Json ToList(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

// Merges objects field by field; anything else, lists included, is replaced whole. `{b: {d: 3}}`
// over `{a: 1, b: {c: 2}}` gives `{a: 1, b: {c: 2, d: 3}}`.
void Overlay(Json& base, const Json& over) {
    if (!base.IsObject() || !over.IsObject()) {
        base = over;
        return;
    }
    base.SetWhere(over.Where());
    for (const auto& [name, value] : over.Members()) {
        Json* present = base.Find(name);
        // A missing field starts as null, which is no object, so the recursive call simply
        // replaces it by the value.
        Overlay(present ? *present : base.Set(name, nullptr), value);
    }
}

DraftObject FromNode(const Model& model, int index, const Json& reference) {
    const ModelNode& node = model.nodes[static_cast<std::size_t>(index)];
    DraftObject object;
    object.properties.Set("name", node.name);
    // Position, rotation, scale and activity are written only where they differ from the defaults.
    if (node.position != Vec3(0)) object.properties.Set("at", ToList(node.position));
    if (node.rotation != kNoRotation) object.properties.Set("turn", ToList(ToEuler(node.rotation)));
    if (node.scale != Vec3(1)) object.properties.Set("scale", ToList(node.scale));
    if (!node.active) object.properties.Set("active", false);
    if (node.mesh) {
        Json fields = Json::Object{{"model", reference}};
        // For the root node, the model reference alone is enough.
        if (index > 0) fields.Set("node", model.PathOf(index));
        fields.SetWhere(reference.Where());
        const bool bends = node.mesh->IsSkinned() || !node.mesh->blendShapes.empty();
        object.components.Set(bends ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(fields));
    }
    // Relies on each parent coming before its children in `nodes`. As the index only grows, the
    // recursion always ends.
    for (int child = index + 1; child < std::ssize(model.nodes); ++child) {
        if (model.nodes[static_cast<std::size_t>(child)].parent == index) {
            object.children.push_back(FromNode(model, child, reference));
        }
    }
    return object;
}

std::string NameOf(const DraftObject& object) {
    const Json& name = object.properties["name"];
    // A name can be a JSON number, such as 3, and must become text to be part of a path.
    return name.IsNumber() ? name.Dump() : name.StringOr();
}

// Tries the whole path, then what follows each slash. `arm/hand` fits `body/arm/hand` at the
// second try, but never `forearm/hand`. FNM_PATHNAME keeps a `*` from reaching across a slash.
bool HasTail(std::string_view path, const std::string& pattern) {
    if (fnmatch(pattern.c_str(), std::string(path).c_str(), FNM_PATHNAME) == 0) return true;
    const auto slash = path.find('/');
    return slash != std::string_view::npos && HasTail(path.substr(slash + 1), pattern);
}

/// Deepest first, so that adding children to one part moves none that is still to come.
void FindParts(DraftObject& object, const std::string& prefix, const std::string& pattern,
               std::vector<DraftObject*>& found) {
    for (DraftObject& child : object.children) {
        // What lies under a removed part is skipped with it, so later changes cannot reach it.
        if (child.removed) continue;
        const std::string path = prefix + NameOf(child);
        FindParts(child, path + "/", pattern, found);
        if (HasTail(path, pattern)) found.push_back(&child);
    }
}

}  // namespace

DraftObject DraftObject::FromModel(const Model& model, const Json& reference) {
    return FromNode(model, 0, reference);
}

void DraftObject::SetComponent(const std::string& key, const Json& fields) {
    if (fields.IsBool() && !fields.AsBool()) {
        if (!components.Remove(key)) fields.Refuse("there is no " + key + " to remove");
        return;
    }
    if (!fields.IsObject() && !fields.IsNull()) fields.Refuse(key + " takes a map of fields");
    // Null gets as far as this and adds the component without fields, or leaves an existing one
    // unchanged.
    if (!components.Has(key)) components.Set(key, Json::Object{}).SetWhere(fields.Where());
    if (fields.IsObject()) Overlay(*components.Find(key), fields);
}

std::vector<DraftObject*> DraftObject::Parts(std::string_view tail) {
    std::vector<DraftObject*> found;
    FindParts(*this, "", std::string(tail), found);
    return found;
}

std::vector<std::string> DraftObject::PartNames() const {
    std::vector<std::string> names;
    for (const DraftObject& child : children) {
        names.push_back(NameOf(child));
        std::ranges::move(child.PartNames(), std::back_inserter(names));
    }
    return names;
}

Json DraftObject::ToJson() const {
    Json json = properties;
    Json::Array list;
    // Taken by value, as the fields are cut down and moved from below while the draft itself stays
    // unchanged.
    for (auto [key, fields] : components.Members()) {
        // `Light#2` becomes type `Light`. The number only keeps the keys in the map apart, and a
        // key without one is used whole.
        Json& component = list.emplace_back(Json::Object{{"type", key.substr(0, key.find('#'))}});
        component.SetWhere(fields.Where());
        // Goes beside the type, not among the fields, and is then removed so that it is not
        // written twice.
        if (fields.Has("enabled")) component.Set("enabled", fields["enabled"]);
        fields.Remove("enabled");
        if (fields.Size() > 0) component.Set("fields", std::move(fields));
    }
    // Leaves `list` empty for certain, ready to collect the children.
    if (!list.empty()) json.Set("components", std::exchange(list, {}));
    for (const DraftObject& child : children) {
        if (!child.removed) list.push_back(child.ToJson());
    }
    if (!list.empty()) json.Set("children", std::move(list));
    return json;
}

}  // namespace mibbo::bake
