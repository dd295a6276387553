#pragma once

// A named node of a scene, with a transform, children and components. The scene owns it: hold it by Ref.
//
// Searches skip inactive objects unless given `Inactive::Include`; the object that a search starts from
// always counts. Destroying is deferred to the end of the frame, and even an object destroyed at once keeps
// its memory until then, so code may finish the function that it is in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

namespace mibbo {

class Component;

enum class Inactive { Skip, Include };
/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Referable {
public:
    /// A new, empty, active object: at the parent's origin, or at the top of the current scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of the whole tree, named name + "(Clone)", with this one's local pose. Described fields are
    /// copied, and references within the tree lead to the copies.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    SceneObject& Clone(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    void Destroy();
    /// After this much scaled time.
    void Destroy(float delaySeconds);
    void DestroyNow();
    void DestroyChildren();
    /// Makes it a top-level object that no scene load destroys.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// "Kitchen/Counter/toaster"
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }
    bool HasPathTail(std::string_view tail) const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    void SetLayerOfTree(int newLayer);
    /// Empty for an object kept across scenes.
    const std::string& SceneName() const;

    /// Its own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all above it are switched on.
    bool IsActive() const { return active; }
    void SetActive(bool on);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// The topmost object above it, or itself.
    SceneObject& Root();
    /// Null makes it a top-level object of the scene that it is in.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Loop over a copy if the loop adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// By a path that starts at a child ("arm/paw"), active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The shallowest object below whose path ends so, active or not.
    Ref<SceneObject> FindDescendant(std::string_view pathTail) const;
    /// Itself, then below it, then below its parent and so on outwards; active or not.
    SceneObject* FindNearest(const std::function<bool(SceneObject&)>& accept);
    /// Itself and all below it, parents first. `visit` must not change the tree.
    void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation, localScale); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above it, which ignores shear.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees))); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// Along an axis of zero scale, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier answer if the world matrix may have changed since.
    std::uint32_t PoseVersion() const;

    /// If the object is active, the component's OnCreate and OnEnable run inside this call.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `setUp` runs first, in place of the fields that content would give.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        auto made = std::make_unique<T>();
        T& component = *made;
        Adopt(std::move(made), TypeOf<T>());
        setUp(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Find<T>();
        return existing ? *existing : Add<T>();
    }

    // T may be a class of component or an interface.
    template <class T>
    Ref<T> Get() const {
        return Find<T>();
    }
    /// Get without the cost of a Ref, for inner loops. Null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        AppendAll(matches);
        return matches;
    }
    /// On itself or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* match = object->Find<T>()) return match;
        }
        return nullptr;
    }
    /// On itself or below it, parents first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Find<T>()) return match;
        for (const SceneObject* child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (Ref<T> match = child->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> matches;
        Visit(inactive, [&](SceneObject& object) { object.AppendAll(matches); });
        return matches;
    }
    Component* FindComponent(const std::function<bool(Component&)>& accept) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Differs from an earlier answer if any object has since been added, moved in the tree, switched or
    /// destroyed, or any component added, enabled or disabled. For systems that cache a walk of the tree.
    static std::uint64_t TreeVersion();

    ~SceneObject() override;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneRoots;

    explicit SceneObject(std::string name);

    template <class T>
    void AppendAll(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
    }

    static void TreeChanged();
    /// Runs the hooks that bring components in line with their objects: all creations, then the rest.
    static void Reconcile(const std::vector<Ref<Component>>& changed);

    void Adopt(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    void Link(SceneObject* newParent);
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& changed);
    void MarkMoved();
    SceneObject& Top();
    SceneObject* FindBelow(const std::function<bool(SceneObject&)>& accept, const SceneObject* skipped) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool isSceneRoot = false;
    bool dying = false;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool moved = true;
    mutable std::uint32_t poseVersion = 0;
};

}  // namespace mibbo
