/*
 * Parses baked JSON into template and scene assets, and makes copies of a template. Parsing
 * happens once, at decoding; each Instantiate walks the stored JSON again to build its own tree,
 * which is then placed under the parent.
 */
#include "engine/scene/template.h"

#include "engine/scene/object_builder.h"

namespace mibbo {
namespace {

ObjectBuilder::Tree BuildInstance(const Template& source) {
    FieldReader reader;
    ObjectBuilder::Tree tree = ObjectBuilder::Build(source.data, reader);
    // Named before the tree is placed, so whatever runs during placing already sees the clone's
    // name.
    tree->SetName(source.ObjectName() + "(Clone)");
    return tree;
}

template <class T>
std::shared_ptr<T> DecodeJson(const AssetFile& file) {
    auto asset = std::make_shared<T>();
    asset->data = Json::Parse(file.bytes);
    return asset;
}

}  // namespace

std::shared_ptr<Template> Template::Decode(const AssetFile& file) {
    return DecodeJson<Template>(file);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return ObjectBuilder::Place(BuildInstance(*this), parent);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    return ObjectBuilder::Place(BuildInstance(*this), parent, position, rotation);
}

std::shared_ptr<SceneData> SceneData::Decode(const AssetFile& file) {
    return DecodeJson<SceneData>(file);
}

}  // namespace mibbo
