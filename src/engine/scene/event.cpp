/*
 * Turns content such as `Animator.Play` into a BoundCall and later invokes it. Read finds the
 * target object or component, looks up the method's CallInfo and reads the argument given by
 * `with`; Invoke then hands type-erased pointers to the stored method. SetActive and SetEnabled
 * are built in here rather than described by a type.
 */
#include "engine/scene/event.h"

namespace mibbo {
namespace {

template <class Target>
const CallInfo& SwitchCall(const char* name, void (Target::*method)(bool)) {
    // There is one static for each Target, not for each name: a second switch of the same class
    // would get the first one's CallInfo.
    static const CallInfo kCall{name, &ValueTypeOf<bool>(),
                                []() -> std::shared_ptr<void> { return std::make_shared<bool>(); },
                                [method](void* object, const void* on) {
                                    (static_cast<Target*>(object)->*method)(*static_cast<const bool*>(on));
                                }};
    return kCall;
}

const CallInfo& SetActiveCall() {
    return SwitchCall("SetActive", &SceneObject::SetActive);
}

const CallInfo& SetEnabledCall() {
    return SwitchCall("SetEnabled", &Component::SetEnabled);
}

Component& FindTarget(const std::string& typeName, const Json& data, FieldReader& reader) {
    Component* found = nullptr;
    // Accepting an object also records its component in `found`, which is how the searches below
    // deliver their result.
    const auto holdsOne = [&](SceneObject& object) {
        found = object.FindComponent([&](Component& component) { return component.Type().name == typeName; });
        return found != nullptr;
    };
    if (data.Has("on")) {
        reader.ReadObject(data["on"], typeName, holdsOne);
    } else if (!reader.owner || !reader.owner->FindNearest(holdsOne)) {
        data.Refuse("there is no " + typeName + " to call");
    }
    return *found;
}

}  // namespace

BoundCall BoundCall::Read(const Json& data, FieldReader& reader, const std::type_info* passed) {
    const std::string& name = data.IsString() ? data.AsString() : data.At("call").AsString();
    BoundCall bound;
    if (name == SetActiveCall().name) {
        bound.target = data.Has("on") ? &codec::ReadObject(data["on"], reader) : reader.owner;
        bound.call = &SetActiveCall();
    } else {
        // The last dot splits the name: in `Animator.Play` it is at index 8, which gives the type
        // `Animator` and the method `Play`.
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos) data.Refuse("a call reads Component.Method, not '" + name + "'");
        Component& component = FindTarget(name.substr(0, dot), data, reader);
        const std::string method = name.substr(dot + 1);
        bound.target = component;
        bound.call = component.Type().FindCall(method);
        // A method that the type itself describes as SetEnabled wins over the built-in one.
        if (!bound.call && method == SetEnabledCall().name) bound.call = &SetEnabledCall();
        if (!bound.call) data.Refuse("unknown call '" + name + "'");
    }

    // Without `with`, the event's argument must have exactly the wanted type: an event of int
    // cannot feed a call that takes a float.
    const ValueType* wanted = bound.call->argument;
    if (data.Has("with")) {
        if (!wanted) data.Refuse(name + " takes no argument");
        bound.argument = bound.call->makeArgument();
        wanted->read(bound.argument.get(), data["with"], reader);
    } else if (wanted && (!passed || *passed != *wanted->id)) {
        data.Refuse(name + " needs an argument: add 'with'");
    }
    return bound;
}

BoundCall BoundCall::Cloned(const CloneMap& clones) const {
    BoundCall clone = *this;
    Codec<Ref<Referable>>::Copy(clone.target, target, clones);
    // Copying the BoundCall only shared the argument. The clone needs its own, with any references
    // in it mapped through `clones`.
    if (argument) {
        clone.argument = call->makeArgument();
        call->argument->copy(clone.argument.get(), argument.get(), clones);
    }
    return clone;
}

Json BoundCall::ToJson() const {
    Json data = Json::Object{{"call", call->name}, {"on", codec::WritePath(target.Get())}};
    if (argument) data.Set("with", call->argument->write(argument.get()));
    return data;
}

void BoundCall::Invoke(const void* passed) const {
    if (!target) return;
    // The stored method casts this pointer back without a check, so it must be the very address
    // expected there: the Component part for SetEnabled, the whole object for the others. A bound
    // argument takes precedence over the event's.
    void* object =
        call == &SetEnabledCall() ? static_cast<Component*>(target.Get()) : dynamic_cast<void*>(target.Get());
    Faults::Guard(call->name, [&] { call->invoke(object, argument ? argument.get() : passed); });
}

bool CallByName(Component& component, std::string_view name, const Json& argument) {
    const CallInfo* call = component.Type().FindCall(name);
    if (!call) return false;
    // The argument is read inside the guard, so a bad one ends only this call and the result is
    // still true. A null argument leaves the value as makeArgument made it.
    Faults::Guard(name, [&] {
        const std::shared_ptr<void> value = call->argument ? call->makeArgument() : nullptr;
        FieldReader reader;
        reader.owner = &component.Object();
        if (value && !argument.IsNull()) call->argument->read(value.get(), argument, reader);
        call->invoke(component.Whole(), value.get());
    });
    return true;
}

}  // namespace mibbo
