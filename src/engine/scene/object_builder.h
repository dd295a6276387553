#pragma once

// Makes trees of objects outside any scene, where no hook runs, and then places them.
//
// The baked form of an object, in which all but the name is optional:
//   {"name": "toaster", "at": [x, y, z], "turn": [x, y, z], "scale": [x, y, z], "tag": "Prop",
//    "layer": "Default", "active": true, "children": [OBJECT...],
//    "components": [{"type": "BoxCollider", "enabled": true, "fields": {...}}]}
// An object without a layer has its parent's.

#include <memory>

#include "engine/scene/scene_object.h"

namespace mibbo {

class ObjectBuilder {
public:
    using Tree = std::unique_ptr<SceneObject>;

    static Tree Empty(std::string name);
    /// Mistakes go to the reader, and the rest is still built. Any thread may build.
    static Tree Build(const Json& data, FieldReader& reader);
    /// Build, and then each component's `Check`. For the baker.
    static Tree BuildAndCheck(const Json& data, FieldReader& reader);
    static Tree Copy(const SceneObject& original);

    /// Puts the tree under `parent`, or at the top of the current scene, and runs its creation hooks.
    static SceneObject& Place(Tree tree, SceneObject* parent);
    /// The same, at a pose in the world.
    static SceneObject& Place(Tree tree, SceneObject* parent, Vec3 position, Quat rotation);

private:
    struct UnreadComponent {
        Component* component;
        const Json* data;
    };

    static Tree Build(const Json& data, FieldReader& reader, bool check);
    static void Fill(SceneObject& object, const Json& data, FieldReader& reader,
                     std::vector<UnreadComponent>& unread);
    static Tree CopyShape(const SceneObject& original, CloneMap& clones);
    static SceneObject& Link(Tree tree, SceneObject* parent);
};

}  // namespace mibbo
