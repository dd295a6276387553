#pragma once

// Scene changes happen at the start of a frame, never inside the call that asks for one: the old scenes are
// disabled and destroyed, Unloaded fires, the new objects are created, Loaded fires, start hooks run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/future.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

enum class LoadMode { Replace, Beside };

class SceneLoad {
public:
    /// 0.9 when all is read and the scene only waits to be opened.
    static constexpr float kReady = 0.9f;

    SceneLoad() = default;

    /// While held, the load stops at kReady.
    void Hold(bool held) const;
    /// Succeeds after the new scene's start hooks. A failed load leaves the old scene as it was.
    Future<> Result() const;
    float Progress() const { return Result().Progress(); }
    bool IsDone() const { return Result().IsDone(); }
    auto operator co_await() const { return Result().Done(); }

    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

private:
    std::shared_ptr<State> state;
};

namespace Scenes {

/// Reads and decodes on workers. The scene is named after the last part of its key.
SceneLoad Load(std::string_view reference, LoadMode mode = LoadMode::Replace);
/// Whether a load is under way, a held one included.
bool IsLoading();

/// The scene that new objects go to.
const std::string& CurrentName();
bool IsOpen(std::string_view name);
/// An empty scene beside the open ones.
void Create(std::string name);
/// These two do nothing, and answer false, when no such scene is open.
bool SetCurrent(std::string_view name);
bool Unload(std::string_view name);

/// Both pass the scene's name.
Signal<const std::string&>& Loaded();
Signal<const std::string&>& Unloaded();

/// Of every open scene, and then those kept across scenes.
std::vector<SceneObject*> TopLevelObjects();
/// Parents first. `visit` must not change the tree.
void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit);

/// By name or path tail.
Ref<SceneObject> Find(std::string_view pathTail, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    Visit(inactive, [&](SceneObject& object) { found = found ? found : object.Find<T>(); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Visit(inactive,
          [&](SceneObject& object) { std::ranges::move(object.GetAll<T>(), std::back_inserter(found)); });
    return found;
}

}  // namespace Scenes

}  // namespace mibbo
