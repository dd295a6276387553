#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

/// A tree of objects to make copies of. Baked, it is the JSON of one object (see object_builder.h).
class Template final : public AssetData {
public:
    static constexpr std::string_view kKind = "template";
    static std::shared_ptr<Template> Decode(const AssetFile& file);

    /// The instance is named after the template's top object, plus "(Clone)". Its creation hooks have run
    /// when this returns. It has the template's own local pose, or else the given pose in the world.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// The name of the top object.
    std::string ObjectName() const { return data["name"].StringOr(Name()); }

    Json data;
};

/// A whole scene. Baked, it is the JSON of one object whose children are the scene's top-level objects.
class SceneData final : public AssetData {
public:
    static constexpr std::string_view kKind = "scene";
    static std::shared_ptr<SceneData> Decode(const AssetFile& file);

    Json data;
};

}  // namespace mibbo
