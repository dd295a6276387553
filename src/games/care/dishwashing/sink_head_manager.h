#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace mibbo::games::dishwashing {

/// The faucet head on its hose, which the child drags over the dish by its handle while the water runs.
class SinkHeadManager final : public Component {
public:
    static void Describe(Fields<SinkHeadManager>& fields);

    /// Moves the head towards where the finger meets an object tagged `targetTag`, and runs the water.
    void TryMoveSinkHead(Vec2 screenPosition, std::string_view targetTag);
    /// While on, the head may be dragged; off, it goes back to its rest.
    void ActivateSinkHeadMoveableSpace(bool isActive);
    void ActivateWaterArea(bool isActive);
    void StopWaterSound();
    void SetColliderTrigger(bool trigger);
    void SetBlockSinkHeadMove(bool value) { isBlock = value; }

    /// The water is running onto the dish now.
    static bool IsStartWashingWithSink() { return isStartWashingWithSink; }
    static void SetStartWashingWithSink(bool value) { isStartWashingWithSink = value; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnLateUpdate() override;
    Routine MoveSmoothly(Vec3 destination, Ref<SceneObject> moveableObj);
    Routine ChangeRiggingWeight(float weight);
    /// Draws the hose from the tap to the head, hanging a little between them.
    void LayHose();

    Ref<SceneObject> moveableSinkHead;
    Ref<SceneObject> sinkHeadMoveable;
    Ref<SceneObject> waterArea;
    float sinkHeadSpeed = 6;
    Ref<ParticleSystem> sinkWaterParticleSystem;
    Ref<LineRenderer> hose;
    /// Where the hose meets the head, in the head's own space, and how far it sags below a straight line.
    Vec3 hoseAttach{0, 0.5f, 0};
    float hoseSag = 0.35f;
    int hosePoints = 12;

    Ref<Collider> waterAreaCollider;
    Vec3 startPosition{0};
    Vec3 hoseStart{0};
    /// How much the hose follows the head: 0 at rest, 1 while it may move.
    float sinkHeadRig = 0;
    bool isTouchFirst = true;
    bool isBlock = false;

    static inline bool isStartWashingWithSink = false;
};

}  // namespace mibbo::games::dishwashing
