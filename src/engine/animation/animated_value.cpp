/*
 * Blends what clips want of one channel with how that channel rested, and writes the result to its
 * target. Binding finds the target and notes its rest; then, for each pose, Add gathers weighted
 * values and Show fills up with rest, applies the fade and writes. Numbers travel as a Vec4
 * whatever the channel, while switches, which cannot be blended, go as Json through the same
 * calls.
 */
#include "engine/animation/animated_value.h"

#include <cstring>

#include "engine/render/skinned_mesh_renderer.h"

namespace mibbo {
namespace {

// The renderer counts a full blend shape as 100, while keys and sums here count it as 1.
constexpr float kFullShape = 100;

Vec4 Packed(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(Vec4 numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

}  // namespace

SceneObject& FindPart(SceneObject& root, const std::string& part, SourceLine where) {
    if (part.empty()) return root;
    const Ref<SceneObject> found = root.FindDescendant(part);
    if (!found) throw DataError(fmt::format("'{}' has no part '{}'", root.Name(), part), where);
    return *found;
}

AnimatedValue::AnimatedValue(SceneObject& root, const Track& track)
    : channel(track.target.channel),
      isRoot(track.target.part.empty()),
      switches(!track.switches.empty()),
      object(&FindPart(root, track.target.part, track.where)) {
    BindComponent(track);
    if (isRoot) facing = object->LocalRotation();
    // A component can go while its object stays, so it is the owner where there is one.
    // BindComponent must have set it by now.
    owner = component ? Ref<Referable>(component) : Ref<Referable>(object);
    if (switches) {
        restSwitch = ReadSwitch();
    } else {
        rest = shown = fadeFrom = Read();
    }
}

void AnimatedValue::BindComponent(const Track& track) {
    const TrackTarget& target = track.target;
    const auto refuse = [&](std::string_view kind, std::string_view name) {
        throw DataError(fmt::format("'{}' has no {} '{}'", object->Name(), kind, name), track.where);
    };

    if (channel == Channel::Shape) {
        auto* mesh = object->Find<SkinnedMeshRenderer>();
        shape = mesh ? mesh->BlendShapeIndex(target.name) : -1;
        if (shape < 0) refuse("blend shape", target.name);
        component = mesh;
    } else if (channel == Channel::Field || channel == Channel::Enabled) {
        component =
            object->FindComponent([&](Component& each) { return each.Type().name == target.component; });
        if (!component) refuse("component", target.component);
    }
    if (channel == Channel::Field) {
        const FieldInfo* info = component->Type().FindField(target.name);
        // A type without floats can only be switched and one with floats only keyed, so a track of
        // the wrong kind is refused like a missing field.
        if (!info || switches != (info->type->floatCount == 0)) refuse("such field as", target.name);
        field = info->locate(component->Whole());
        fieldType = info->type;
    }
}

void AnimatedValue::Add(const Track& track, float seconds, float weight) {
    if (switches) {
        const Json& value = track.SwitchAt(seconds);
        // The last track to bring at least half the weight wins, and a null value asks for the
        // rest.
        if (weight >= 0.5f) wantedSwitch = value.IsNull() ? nullptr : &value;
        return;
    }
    // The rest may move only before the first share is summed, or one pose would mix values
    // resolved against two rests.
    if (sumWeight == 0) FollowOutsideChange();
    sum += Towards(Resolve(track.KeyAt(seconds)), rest) * weight;
    sumWeight += weight;
}

void AnimatedValue::BeginFade() {
    fadeFrom = shown;
}

void AnimatedValue::Show(float fade) {
    if (switches) {
        const Json* wanted = std::exchange(wantedSwitch, nullptr);
        if (std::exchange(shownSwitch, wanted) != wanted && IsAlive())
            WriteSwitch(wanted ? *wanted : restSwitch);
        return;
    }

    const float weight = std::exchange(sumWeight, 0);
    Vec4 value = std::exchange(sum, Vec4(0));
    // A channel at rest that no clip added to is left to other code. The sums are already cleared,
    // so nothing leaks into the next pose.
    if ((weight == 0 && atRest) || !IsAlive()) return;
    if (weight == 0) FollowOutsideChange();
    // With weights of 0.7 in all, the missing 0.3 comes from the rest.
    value += rest * (1 - weight);
    if (fade < 1) value = glm::mix(fadeFrom, Towards(value, fadeFrom), fade);
    atRest = weight == 0 && fade >= 1;
    Write(value);
    // Reading back takes in the clamping or normalizing done by Write, so a later difference means
    // that other code moved the object.
    shown = Read();
}

/// Code places, drags and tweens the animator's own object. Where it put it is then its rest.
void AnimatedValue::FollowOutsideChange() {
    if (!isRoot || !IsAlive()) return;
    if (const Vec4 now = Read(); now != shown) rest = shown = fadeFrom = now;
}

// A rest share of 1 makes the key an offset from the rest, and 0 makes it absolute: at a rest of
// 2, an unturned position key of 3 gives 5 or 3. Scale keys hold the change from 1, so 0.5 at a
// rest of 2 gives 3 or 1.5.
Vec4 AnimatedValue::Resolve(const TrackKey& key) const {
    switch (channel) {
        case Channel::Rotation: {
            const Quat base =
                key.restShare == 1 ? Unpacked(rest) : Slerp(kNoRotation, Unpacked(rest), key.restShare);
            return Packed(base * FromEuler(key.value));
        }
        case Channel::Position:
            return rest * key.restShare +
                   (key.restShare == 1 ? Vec4(facing * Vec3(key.value), 0) : key.value);
        case Channel::Scale: return glm::mix(Vec4(1), rest, key.restShare) * (key.value + 1.f);
        default: return rest * key.restShare + key.value;
    }
}

/// Of the two quaternions that mean a rotation, the one that blends with `reference` the short way.
Vec4 AnimatedValue::Towards(Vec4 value, Vec4 reference) const {
    return channel == Channel::Rotation && glm::dot(value, reference) < 0 ? -value : value;
}

Vec4 AnimatedValue::Read() const {
    Vec4 value(0);
    switch (channel) {
        case Channel::Position: return {object->LocalPosition(), 0};
        case Channel::Rotation: return Packed(object->LocalRotation());
        case Channel::Scale: return {object->LocalScale(), 0};
        case Channel::Shape:
            value.x = static_cast<SkinnedMeshRenderer*>(component)->BlendShapeWeight(shape) / kFullShape;
            return value;
        default: std::memcpy(&value.x, field, fieldType->floatCount * sizeof(float)); return value;
    }
}

void AnimatedValue::Write(Vec4 value) {
    switch (channel) {
        case Channel::Position: return object->SetLocalPosition(value);
        // A weighted sum of unit quaternions is in general shorter than 1.
        case Channel::Rotation: return object->SetLocalRotation(glm::normalize(Unpacked(value)));
        case Channel::Scale: return object->SetLocalScale(value);
        case Channel::Shape:
            // An ease that overshoots suits a limb, but would push an eyelid through the eye.
            return static_cast<SkinnedMeshRenderer*>(component)->SetBlendShapeWeight(
                shape, Clamp01(value.x) * kFullShape);
        default: std::memcpy(field, &value.x, fieldType->floatCount * sizeof(float));
    }
}

Json AnimatedValue::ReadSwitch() const {
    if (channel == Channel::Active) return object->IsActiveSelf();
    if (channel == Channel::Enabled) return component->IsEnabled();
    return fieldType->write(field);
}

void AnimatedValue::WriteSwitch(const Json& value) {
    if (channel == Channel::Active) return object->SetActive(value.AsBool());
    if (channel == Channel::Enabled) return component->SetEnabled(value.AsBool());
    FieldReader reader;
    fieldType->read(field, value, reader);
}

}  // namespace mibbo
