#pragma once

// Small components that only events and clips call.

#include "engine/render/lighting.h"
#include "rooms/props/prop_motions.h"

namespace mibbo::rooms {

class LightController final : public Component {
public:
    static void Describe(Fields<LightController>& fields);

    void showLight() { Switch(true); }
    void hideLight() { Switch(false); }

    std::vector<Ref<SceneLight>> lights;

private:
    void Switch(bool on) const;
};

class MotionPlay final : public Component {
public:
    static void Describe(Fields<MotionPlay>& fields);

    void Play();

    Ref<Animator> animator;
};

class ParticlePlay final : public Component {
public:
    static void Describe(Fields<ParticlePlay>& fields);

    void Play() { PlayParticles(effectParticleSystem); }

    Ref<ParticleSystem> effectParticleSystem;
};

class ToggleObject final : public Component {
public:
    static void Describe(Fields<ToggleObject>& fields);

    void Show();
    void Hide();

    Ref<SceneObject> target;
};

}  // namespace mibbo::rooms
