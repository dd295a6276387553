#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mibbo {

class SceneObject;

/// Each open scene is one unseen object, whose children are its top-level objects. For the engine's own use.
class SceneRoots {
public:
    /// Before any scene is loaded, an empty one without a name.
    static SceneObject& Current();
    static void SetCurrent(SceneObject& root);
    /// Holds what is kept across scenes.
    static SceneObject& Lasting();
    /// The lasting root is the last.
    static std::vector<SceneObject*> All();

    /// Makes `tree` the root of an open scene, without running its hooks yet.
    static SceneObject& Open(std::unique_ptr<SceneObject> tree, std::string name);
    static void Activate(SceneObject& root);
    static void Close(SceneObject& root);
    static void CloseAll();
};

}  // namespace mibbo
