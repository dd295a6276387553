/*
 * Builds the JSON replies that describe what a touch can reach, which objects the scenes hold, and
 * what one object consists of. Targets come from FindTargets, while the tree and single objects
 * are read straight from the scenes, inactive ones included. Points are given in window pixels
 * from the top left, the form in which PointToTouch reads "X,Y", so a reply's point can go back
 * into a command.
 */
#include "drive/inspect.h"

#include "drive/command.h"
#include "drive/targets.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace mibbo::drive {

Json::Object DescribeTargets() {
    Json::Array targets;
    for (const Target& target : FindTargets()) {
        const IVec2 point = ToWindowPoint(target.point);
        // Only rounded, not converted: the window's pixels differ from the screen's in origin and
        // in the direction of y, not in scale.
        const IVec2 size = glm::round(target.size);
        targets.push_back(Json::Object{{"name", target.object->Name()},
                                       {"path", target.object->Path()},
                                       {"x", point.x},
                                       {"y", point.y},
                                       {"w", size.x},
                                       {"h", size.y},
                                       {"kind", target.inInterface ? "ui" : "world"}});
    }
    return {{"targets", std::move(targets)}};
}

Json::Object DescribeTree() {
    Json::Array objects;
    Scenes::Visit(Inactive::Include, [&](SceneObject& object) {
        Json::Array types;
        for (const auto& component : object.Components()) types.emplace_back(component->Type().name);
        objects.push_back(Json::Object{
            {"path", object.Path()}, {"active", object.IsActive()}, {"components", std::move(types)}});
    });
    return {{"objects", std::move(objects)}};
}

Json::Object DescribeObject(const std::string& name) {
    // An active object wins over an inactive one of the same name.
    Ref<SceneObject> object = Scenes::Find(name);
    if (!object) object = Scenes::Find(name, Inactive::Include);
    if (!object) throw CommandError("there is no object " + name);

    Json fields = Json::Object{};
    for (const auto& component : object->Components()) {
        Json values = component->Type().Write(component->Whole());
        values.Set("enabled", component->IsEnabled());
        std::string key = component->Type().name;
        // A second component of the same type gets the key "Type#2" and a third "Type#3", so each
        // keeps its own entry.
        for (int twin = 2; fields.Has(key); ++twin) key = fmt::format("{}#{}", component->Type().name, twin);
        fields.Set(key, std::move(values));
    }
    // Looked for below the object too, so that a button reports the label it holds.
    const Ref<Text> text = object->GetInChildren<Text>();
    const Ref<Animator> animator = object->GetInChildren<Animator>();
    return {{"path", object->Path()},
            {"active", object->IsActive()},
            {"position", Codec<Vec3>::Write(object->Position())},
            {"rotation", Codec<Quat>::Write(object->Rotation())},
            {"scale", Codec<Vec3>::Write(object->LocalScale())},
            {"text", text ? Json(text->text) : Json()},
            {"state", animator ? Json(animator->CurrentState().name) : Json()},
            {"fields", std::move(fields)}};
}

}  // namespace mibbo::drive
