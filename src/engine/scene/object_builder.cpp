/*
 * Builds detached object trees from JSON or from another object and places them in a scene. Both
 * ways take two passes: first all objects and components are made, then the fields are filled in,
 * because a field may refer to anything in the tree. Mistakes in content go to the reader's Refuse
 * one by one, so the rest is still built if that returns. Place links the finished tree to its
 * parent and only then refreshes its active state.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_roots.h"

namespace mibbo {
namespace {

template <class Value>
Value ReadOr(const Json& data, Value value, FieldReader& reader) {
    if (!data.IsNull()) Codec<Value>::Read(value, data, reader);
    return value;
}

// A mistake ends the rest of `action`, so each call wraps just what may be lost together.
// Exceptions other than DataError pass through.
template <class Action>
void PassMistakesTo(FieldReader& reader, Action&& action) {
    try {
        action();
    } catch (const DataError& error) {
        reader.Refuse(error);
    }
}

}  // namespace

ObjectBuilder::Tree ObjectBuilder::Empty(std::string name) {
    return Tree(new SceneObject(std::move(name)));
}

ObjectBuilder::Tree ObjectBuilder::Build(const Json& data, FieldReader& reader) {
    return Build(data, reader, false);
}

ObjectBuilder::Tree ObjectBuilder::BuildAndCheck(const Json& data, FieldReader& reader) {
    return Build(data, reader, true);
}

ObjectBuilder::Tree ObjectBuilder::Build(const Json& data, FieldReader& reader, bool check) {
    // Fields are read once every object exists, since they may refer to any of them.
    Tree tree = Empty({});
    // Points into `tree` and `data`, which both outlive the loops below.
    std::vector<UnreadComponent> unread;
    Fill(*tree, data, reader, unread);
    for (const auto& [component, source] : unread) {
        reader.owner = &component->Object();
        // Stands in for absent fields but carries the component's position in the content, so that
        // a complaint about them can still say where.
        Json none;
        none.SetWhere(source->Where());
        const Json& fields = (*source)["fields"].IsNull() ? none : (*source)["fields"];
        PassMistakesTo(reader, [&] { component->Type().Read(component->Whole(), fields, reader); });
    }
    // Checks wait until all fields are read, since one component's check may look at another.
    for (const auto& [component, source] : check ? unread : std::vector<UnreadComponent>()) {
        try {
            component->Check();
        } catch (const std::exception& error) {
            reader.Refuse(DataError(component->Description() + ": " + error.what(), source->Where()));
        }
    }
    // The reader belongs to the caller, and an owner left in it could outlast the tree.
    reader.owner = nullptr;
    return tree;
}

void ObjectBuilder::Fill(SceneObject& object, const Json& data, FieldReader& reader,
                         std::vector<UnreadComponent>& unread) {
    // After a mistake in here the properties not yet reached keep their earlier values, but
    // components and children are still read.
    PassMistakesTo(reader, [&] {
        object.name = ReadOr(data["name"], object.name, reader);
        object.tag = ReadOr(data["tag"], object.tag, reader);
        object.activeSelf = ReadOr(data["active"], true, reader);
        // Without `layer` a child keeps its parent's, which the loop over the children sets before
        // filling the child.
        if (data.Has("layer")) object.layer = Layers::Of(ReadOr(data["layer"], std::string(), reader));
        object.SetLocalPose(ReadOr(data["at"], Vec3(0), reader), ReadOr(data["turn"], kNoRotation, reader),
                            ReadOr(data["scale"], Vec3(1), reader));
    });
    for (const Json& source : data["components"].Items()) {
        PassMistakesTo(reader, [&] {
            const std::string& typeName = source.At("type").AsString();
            const TypeInfo* type = Types::Find(typeName);
            // A known type without a factory, such as a component that cannot be
            // default-constructed, is refused as well.
            if (!type || !type->makeComponent) source.Refuse("unknown component '" + typeName + "'");
            std::unique_ptr<Component> component = type->makeComponent();
            // Written directly, because SetEnabled would use the component's `object`, which is
            // still null here.
            component->enabled = ReadOr(source["enabled"], true, reader);
            unread.push_back({component.get(), &source});
            object.Adopt(std::move(component), *type);
        });
    }
    for (const Json& source : data["children"].Items()) {
        SceneObject& child = Link(Empty({}), &object);
        child.layer = object.layer;
        Fill(child, source, reader, unread);
    }
}

ObjectBuilder::Tree ObjectBuilder::Copy(const SceneObject& original) {
    CloneMap clones;
    Tree tree = CopyShape(original, clones);
    tree->name += "(Clone)";
    // CopyShape has entered the clone of each component in `clones`, so references within the tree
    // can be led to the copies instead of the originals. Only the root's name changes: `Duck`
    // becomes `Duck(Clone)`.
    for (const Ref<Component>& component : original.GetAllInChildren<Component>(Inactive::Include)) {
        auto& clone = static_cast<Component&>(*clones.at(component.Get()));
        clone.Type().Copy(clone.Whole(), component->Whole(), clones);
    }
    return tree;
}

ObjectBuilder::Tree ObjectBuilder::CopyShape(const SceneObject& original, CloneMap& clones) {
    Tree object = Empty(original.name);
    clones[&original] = object.get();
    object->tag = original.tag;
    object->layer = original.layer;
    object->activeSelf = original.activeSelf;
    object->SetLocalPose(original.localPosition, original.localRotation, original.localScale);
    for (const auto& component : original.components) {
        std::unique_ptr<Component> clone = component->Type().makeComponent();
        // Of the state flags only this one is carried over. The others start afresh, so the copy
        // gets its own OnCreate and OnStart.
        clone->enabled = component->enabled;
        clones[component.get()] = clone.get();
        object->Adopt(std::move(clone), component->Type());
    }
    for (const SceneObject* child : original.children) Link(CopyShape(*child, clones), object.get());
    return object;
}

SceneObject& ObjectBuilder::Place(Tree tree, SceneObject* parent) {
    SceneObject& object = Link(std::move(tree), parent);
    object.RefreshActive();
    return object;
}

SceneObject& ObjectBuilder::Place(Tree tree, SceneObject* parent, Vec3 position, Quat rotation) {
    SceneObject& object = Link(std::move(tree), parent);
    // Comes between linking and activation, so that the parent is known and hooks find the object
    // already in position.
    object.SetPose(position, rotation);
    object.RefreshActive();
    return object;
}

SceneObject& ObjectBuilder::Link(Tree tree, SceneObject* parent) {
    // Checked before the release below, so that on a throw `tree` still owns the object and frees
    // it.
    if (parent && !parent->IsAlive()) throw AbsentReference();
    SceneObject& object = *tree.release();  // From here on its parent owns it.
    object.Link(parent ? parent : &SceneRoots::Current());
    return object;
}

}  // namespace mibbo
