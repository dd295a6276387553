/*
 * Loads, opens, closes and searches scenes. Load only queues a request; AdvanceLoads, called from
 * a frame hook, opens those whose data has arrived and then settles their results. Searches by
 * path or tag go through Visit, which walks the top-level objects of the active roots.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/trace.h"
#include "engine/scene/component.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_roots.h"
#include "engine/scene/template.h"

namespace mibbo {

// Shared by the queue and the handle that Load returns, so either may outlive the other. While
// `held` is set, a scene that has arrived waits unopened.
struct SceneLoad::State {
    Future<Asset<SceneData>> scene;
    LoadMode mode;
    Promise<> result;
    bool held = false;
};

void SceneLoad::Hold(bool held) const {
    if (state) state->held = held;
}

Future<> SceneLoad::Result() const {
    return state ? state->result.GetFuture() : Future<>();
}

namespace Scenes {
namespace {

/// By then the old scene's textures and meshes are gone, and the new one's have taken what room they can.
constexpr int kFramesBeforeTrim = 2;

std::vector<std::shared_ptr<SceneLoad::State>> loads;
int trimInFrames = 0;

// Of several scenes with one name, the one opened first is found. The lasting root is left out by
// identity, since an unnamed scene has the same empty name.
SceneObject* RootNamed(std::string_view name) {
    for (SceneObject* root : SceneRoots::All()) {
        if (root->Name() == name && root != &SceneRoots::Lasting()) return root;
    }
    return nullptr;
}

void Close(SceneObject& root) {
    // A copy, because the name is still needed after its owner has been destroyed.
    const std::string name = root.Name();
    SceneRoots::Close(root);
    if (!name.empty()) Unloaded().Emit(name);
}

void Open(const SceneData& scene, LoadMode mode) {
    const std::string name(scene.Name());
    FieldReader reader;
    // Built while the old scene still stands, so that assets which both use are not loaded again.
    ObjectBuilder::Tree tree = ObjectBuilder::Build(scene.data, reader);

    // Listed before the new root joins, so that the loop below cannot close the scene being
    // opened.
    const std::vector<SceneObject*> before = SceneRoots::All();
    SceneObject& root = SceneRoots::Open(std::move(tree), name);
    if (mode == LoadMode::Replace) {
        for (SceneObject* old : before) {
            // Closing one scene runs hooks, which may already have closed another on this list.
            if (old->IsAlive() && old != &SceneRoots::Lasting()) Close(*old);
        }
        // Set before Activate, so that objects which the new scene's hooks create without a parent
        // land in the new scene.
        SceneRoots::SetCurrent(root);
    }
    Trace::Record("scene", name);
    SceneRoots::Activate(root);
    // Listeners hear of the scene after its creation and enabling hooks, but before the start
    // hooks.
    Loaded().Emit(name);
    ComponentLoop::RunStartHooks();
    if (mode == LoadMode::Replace) trimInFrames = kFramesBeforeTrim;
}

/// The allocator would keep for good what the last scene and the loading of this one have freed.
void ReturnFreedMemory() {
    // From 2, the count falls to 1 at the first end of frame and trims at the second. Another
    // replacing load in between starts it afresh, and at 0 nothing happens.
    if (trimInFrames > 0 && --trimInFrames == 0) malloc_trim(0);
}

void AdvanceLoads() {
    // Works on a copy, because opening a scene runs hooks that may call Load, and finished loads
    // leave the queue. What is added meanwhile waits for the next pass.
    for (const auto& load : std::vector(loads)) {
        if (!load->scene.IsDone()) continue;
        load->result.SetProgress(SceneLoad::kReady);
        // Only a successful load can be held back; a failed one reports its error straight away.
        if (load->held && load->scene.Succeeded()) continue;
        // Leaves the queue before Open, so hooks of the new scene no longer see this load in
        // IsLoading.
        std::erase(loads, load);
        if (load->scene.Failed()) {
            load->result.Fail(load->scene.Error());
        } else {
            Open(*load->scene.Value(), load->mode);
            // Comes after Open, so whoever waits for the result finds the scene in place.
            load->result.Succeed();
        }
    }
}

const FrameHook kAdvanceLoads{Phase::Deliver, AdvanceLoads};
const FrameHook kReturnFreedMemory{Phase::EndOfFrame, ReturnFreedMemory};
const FrameHook kShutdown{Phase::Shutdown, [] { loads.clear(); }, -45};

}  // namespace

SceneLoad Load(std::string_view reference, LoadMode mode) {
    loads.push_back(
        std::make_shared<SceneLoad::State>(SceneLoad::State{Assets::LoadAsync<SceneData>(reference), mode}));
    return SceneLoad(loads.back());
}

bool IsLoading() {
    return !loads.empty();
}

const std::string& CurrentName() {
    return SceneRoots::Current().Name();
}

bool IsOpen(std::string_view name) {
    return RootNamed(name) != nullptr;
}

// The new scene is active at once but does not become the current one, and Loaded is not emitted.
void Create(std::string name) {
    SceneRoots::Activate(SceneRoots::Open(ObjectBuilder::Empty({}), std::move(name)));
}

bool SetCurrent(std::string_view name) {
    SceneObject* root = RootNamed(name);
    if (root) SceneRoots::SetCurrent(*root);
    return root != nullptr;
}

// Destroys the scene within the call, not at the end of the frame. False means that no scene has
// this name.
bool Unload(std::string_view name) {
    SceneObject* root = RootNamed(name);
    if (root) Close(*root);
    return root != nullptr;
}

// Made on first use, so it can be connected to however early in start-up that happens.
Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

Signal<const std::string&>& Unloaded() {
    static Signal<const std::string&> signal;
    return signal;
}

// Objects kept across scenes come last, because All puts their root at the end.
std::vector<SceneObject*> TopLevelObjects() {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : SceneRoots::All()) {
        // A scene that is being opened or closed is not there to be found.
        if (root->IsActive()) objects.insert(objects.end(), root->Children().begin(), root->Children().end());
    }
    return objects;
}

void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    for (const SceneObject* object : TopLevelObjects()) {
        // The check is needed here because an object's own Visit always includes the object that
        // it starts from.
        if (object->IsActive() || inactive == Inactive::Include) object->Visit(inactive, visit);
    }
}

Ref<SceneObject> Find(std::string_view pathTail, Inactive inactive) {
    SceneObject* found = nullptr;
    Visit(inactive, [&](SceneObject& object) {
        // The walk cannot be stopped early, so later matches are ignored to keep the first.
        if (!found && object.HasPathTail(pathTail)) found = &object;
    });
    return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag, Inactive inactive) {
    const auto found = FindAllWithTag(tag, inactive);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    Visit(inactive, [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
    });
    return found;
}

}  // namespace Scenes
}  // namespace mibbo
