#pragma once

// The bar that fills as the germs go: by one part in seven, gliding there in half a second.

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"

namespace mibbo::games::brushing {

class UIManager final : public Component {
public:
    static void Describe(Fields<UIManager>& fields);
    /// The scene's bar, while it lasts.
    static Ref<UIManager> Instance();

    void ShowProgressBar(bool show);
    void SetGameProgress(float target);

    Ref<Image> progressBar;
    Ref<Image> progressBarImg;
    float fillSeconds = 0.5f;

private:
    void OnCreate() override;
    Routine Fill(float target);
};

/// A no-touch area beside the mouth: the brush's head entering it makes Mibbo react.
class TouchAreaManager final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<TouchAreaManager>& fields);
    void OnTriggerEnter(Collider& other) override;

    static constexpr char BrushHeadName[] = "Interact";
};

/// The bubbles' own object, which an area shows and hides.
class ParticleSystemManager final : public Component {
public:
    static void Describe(Fields<ParticleSystemManager>& fields);
    void SetLocation(Vec3 position) { Object().SetPosition(position); }

    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Bubbles in the mouth, where the brush moves.
class ParticleAreaManager final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<ParticleAreaManager>& fields);
    void OnTriggerEnter(Collider& /*other*/) override { Foam(); }
    void OnTriggerStay(Collider& /*other*/) override { Foam(); }
    void OnTriggerExit(Collider& other) override;

    Ref<ParticleSystemManager> particleSystemMgr;
    Ref<ParticleSystem> bubbleParticle;

private:
    void Foam();
};

}  // namespace mibbo::games::brushing
