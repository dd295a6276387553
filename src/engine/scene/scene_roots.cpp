/*
 * Holds the list of open scene roots and remembers the current and the lasting one. Open takes
 * over a tree, Activate switches it on and runs its hooks, and Close destroys it at once and drops
 * it from the list.
 */
#include "engine/scene/scene_roots.h"

#include "engine/core/frame.h"
#include "engine/scene/component.h"
#include "engine/scene/object_builder.h"

namespace mibbo {
namespace {

std::vector<SceneObject*> roots;
Ref<SceneObject> current;
Ref<SceneObject> lasting;

SceneObject& OpenIfAbsent(Ref<SceneObject>& root) {
    // True again after the root has been destroyed, so a new one is opened when next asked for.
    if (!root) {
        root = SceneRoots::Open(ObjectBuilder::Empty({}), {});
        SceneRoots::Activate(*root);
    }
    return *root;
}

const FrameHook kShutdown{Phase::Shutdown, SceneRoots::CloseAll, -100};

}  // namespace

SceneObject& SceneRoots::Current() {
    return OpenIfAbsent(current);
}

void SceneRoots::SetCurrent(SceneObject& root) {
    current = root;
}

SceneObject& SceneRoots::Lasting() {
    return OpenIfAbsent(lasting);
}

std::vector<SceneObject*> SceneRoots::All() {
    std::vector<SceneObject*> all = roots;
    // Stable, so the other roots stay in the order of opening.
    std::ranges::stable_partition(all, [](const SceneObject* root) { return lasting != root; });
    return all;
}

SceneObject& SceneRoots::Open(std::unique_ptr<SceneObject> tree, std::string name) {
    tree->name = std::move(name);
    // Lets the parentless object become active, though only once Activate refreshes it.
    tree->isSceneRoot = true;
    return *roots.emplace_back(tree.release());  // Until DestroyNow hands it to the graveyard.
}

void SceneRoots::Activate(SceneObject& root) {
    root.RefreshActive();
}

void SceneRoots::Close(SceneObject& root) {
    root.DestroyNow();
    std::erase(roots, &root);
}

// The front of All is the lasting root only when no other is left, so that one closes last.
void SceneRoots::CloseAll() {
    // Destruction hooks may create objects, and with them new roots.
    while (!roots.empty()) Close(*All().front());
}

}  // namespace mibbo
