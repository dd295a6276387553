/*
 * Keeps the tree's links, the active flags and the component hooks in step. A move or a switch
 * first changes the tree, then RefreshActive works out the active flags downwards and gathers the
 * components of objects whose flag changed, and Reconcile runs their hooks once all the flags are
 * settled. Making and copying objects is left to ObjectBuilder, and delayed destruction to
 * Graveyard. Changes to the tree raise one counter shared by all trees, which tells holders of a
 * cached walk to redo it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/component.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_roots.h"

namespace mibbo {
namespace {

// Atomic because the baker builds trees on several threads.
std::atomic<std::uint64_t> treeVersion = 0;

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// An object owns its children through plain pointers, so deleting it frees the whole tree below.
// It does not take itself out of its parent's list: Link(nullptr) must have done that before, or
// the parent would delete it again.
SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return ObjectBuilder::Place(ObjectBuilder::Empty(std::move(name)), parent);
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
    return ObjectBuilder::Place(ObjectBuilder::Copy(*this), newParent);
}

SceneObject& SceneObject::Clone(Vec3 position, Quat rotation, SceneObject* newParent) const {
    return ObjectBuilder::Place(ObjectBuilder::Copy(*this), newParent, position, rotation);
}

void SceneObject::Destroy() {
    Graveyard::Schedule(*this);
}

void SceneObject::Destroy(float delaySeconds) {
    Graveyard::Schedule(*this, delaySeconds);
}

void SceneObject::DestroyNow() {
    if (dying) return;
    // The whole tree is marked before any hook runs. A hook that calls DestroyNow again on part of
    // it returns at once, and SetParent neither moves a marked object out nor puts another one in.
    Visit(Inactive::Include, [](SceneObject& object) { object.dying = true; });
    // A dying object counts as inactive, so components are stopped here, before any of them is
    // told of its destruction.
    RefreshActive();
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
        if (component) component->TellDestroyed();
    }
    Visit(Inactive::Include, [](SceneObject& object) {
        for (const auto& component : object.components) component->Expire();
        object.Expire();
    });
    // Unlinked before burial, because from here on the graveyard is the owner and the old parent
    // must not delete it too.
    Link(nullptr);
    Graveyard::Bury(std::unique_ptr<SceneObject>(this));
}

// Destroy only schedules, so the list of children does not change under the loop.
void SceneObject::DestroyChildren() {
    for (SceneObject* child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&SceneRoots::Lasting());
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

// Matches whole names from the end. For "Counter/toaster", an object named toaster strips its
// name, cuts the slash from "Counter/" and asks its parent about "Counter"; "unter/toaster" fails
// there.
bool SceneObject::HasPathTail(std::string_view tail) const {
    if (!tail.ends_with(name)) return false;
    tail.remove_suffix(name.size());
    if (tail.empty()) return true;
    return tail.ends_with('/') && Parent() && Parent()->HasPathTail(tail.substr(0, tail.size() - 1));
}

void SceneObject::SetLayerOfTree(int newLayer) {
    Visit(Inactive::Include, [&](SceneObject& object) { object.layer = newLayer; });
}

// Climbs by the raw parent, since Parent() hides the scene root, whose name is the scene's.
const std::string& SceneObject::SceneName() const {
    return parent ? parent->SceneName() : name;
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) == on) return;
    // Raised before the hooks run, so that a hook which uses a cached walk already sees it as
    // stale. It also covers a switch below an inactive parent, where no active flag changes.
    TreeChanged();
    RefreshActive();
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

SceneObject& SceneObject::Top() {
    return parent ? parent->Top() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!newParent) newParent = &Top();
    if (newParent == parent || dying) return;
    if (newParent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put inside itself");
    if (newParent->dying) return;

    // The world pose comes from the chain of parents, so it has to be read before Link changes
    // that chain.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Vec3 parentScale = newParent->WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. If the parent
        // is flat along any axis, the division has no answer and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin())
                  : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so ChildCount is the last valid place. With four
    // children, index 10 is clamped to 3, behind the three that remain.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    TreeChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Children may share a name. For "arm/paw", a first "arm" without a "paw" does not end the search;
// the next "arm" is tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view pathTail) const {
    return FindBelow([&](SceneObject& object) { return object.HasPathTail(pathTail); }, nullptr);
}

// Each step outwards searches everything below the new scope except the branch just searched. The
// scene root is never offered to `accept`, but the objects below it are, so the search can reach
// the whole scene.
SceneObject* SceneObject::FindNearest(const std::function<bool(SceneObject&)>& accept) {
    const SceneObject* searched = nullptr;
    for (SceneObject* scope = this; scope; scope = scope->parent) {
        if (!scope->isSceneRoot && accept(*scope)) return scope;
        if (SceneObject* found = scope->FindBelow(accept, searched)) return found;
        searched = scope;
    }
    return nullptr;
}

SceneObject* SceneObject::FindBelow(const std::function<bool(SceneObject&)>& accept,
                                    const SceneObject* skipped) const {
    std::vector<SceneObject*> queue = children;
    // Breadth first, which makes the shallowest match win. The loop goes by index because the
    // queue grows, and may move in memory, while it runs. A skipped object never queues its
    // children, so its whole branch is left out.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        if (object == skipped) continue;
        if (accept(*object)) return object;
        queue.insert(queue.end(), object->children.begin(), object->children.end());
    }
    return nullptr;
}

void SceneObject::Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : children) {
        // Tests the child's own flag, not the effective one, so a walk that starts inside a
        // switched-off tree still goes down.
        if (child->activeSelf || inactive == Inactive::Include) child->Visit(inactive, visit);
    }
}

Component* SceneObject::FindComponent(const std::function<bool(Component&)>& accept) const {
    for (const auto& component : components) {
        if (accept(*component)) return component.get();
    }
    return nullptr;
}

std::uint64_t SceneObject::TreeVersion() {
    return treeVersion;
}

void SceneObject::TreeChanged() {
    ++treeVersion;
}

// Runs no hook. Add relies on this to call `setUp` between Adopt and Wake.
void SceneObject::Adopt(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->object = this;
    component->type = &type;
    components.push_back(std::move(component));
    TreeChanged();
}

void SceneObject::Wake(Component& component) {
    Reconcile({component});
}

// Changes links only; a caller that moves an object between active and inactive places must call
// RefreshActive afterwards. The object becomes the last child.
void SceneObject::Link(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkMoved();
    TreeChanged();
}

void SceneObject::RefreshActive() {
    // Held by Ref, because a hook may destroy components that are still waiting in the list.
    std::vector<Ref<Component>> changed;
    PropagateActive(changed);
    Reconcile(changed);
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& changed) {
    // Without a parent, only a scene root can be active. This is what keeps hooks from running in
    // trees built outside a scene.
    const bool shouldBeActive = activeSelf && !dying && (parent ? parent->active : isSceneRoot);
    // The flags below depend on this one, so when it stays the same the descent can stop.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) changed.emplace_back(component.get());
    for (SceneObject* child : children) child->PropagateActive(changed);
}

// Two passes, so that when the first component starts running, the others in the list have already
// had their turn to be created.
void SceneObject::Reconcile(const std::vector<Ref<Component>>& changed) {
    for (const Ref<Component>& component : changed) {
        if (component) component->CreateIfDue();
    }
    for (const Ref<Component>& component : changed) {
        if (component) component->StartOrStopRunning();
    }
    TreeChanged();
}

}  // namespace mibbo
