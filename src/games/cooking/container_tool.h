#pragma once

// The feeding spoon. The finger carries it into the dish, where it scoops up pieces, the dice first, and on
// to Mibbo, whose mouth opens as it comes near; touching his mouth gives him the spoonful.

#include <vector>

#include "games/cooking/animation_event.h"
#include "games/cooking/drag.h"

namespace mibbo::games::cooking {

class ContainerCtrl;
class MibiCharacterCtrl;

class ContainerTool final : public Drag {
public:
    static void Describe(Fields<ContainerTool>& fields);

    void SetContainer(ContainerCtrl& ctrl);
    void MoveSoupToTop() { MoveSoup(soupTop); }
    void MoveSoupToBottom() { MoveSoup(soupBottom); }
    /// Back to where it rests, at once.
    void ResetPos();
    int PiecesOnSpoon() const;

    /// The bowl of the spoon, about which it touches things.
    Ref<SceneObject> ingredientOverlapPoint;
    /// Each carries one piece.
    std::vector<Ref<SceneObject>> ingredientParent;
    Ref<SceneObject> soup;
    Ref<MibiCharacterCtrl> mibiCharacterCtrl;
    /// Lets Mibbo's waiting sound.
    Ref<AnimationEvent> actionAudioEvent;
    float nearestDist = 0.05f;
    float detectionRadius = 0.2f;
    float idleThreshold = 3;
    Ref<SceneObject> soupBottom;
    Ref<SceneObject> soupTop;
    float soupMoveDuration = 0.2f;
    /// Held, it turns to show its bowl to the camera.
    Vec3 carryEuler{-12.172f, 162.225f, -2.067f};

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void HandleBeginDrag() override;
    void HandleDragging() override;
    void ResetIdle();
    void Scoop();
    void MoveSoup(const Ref<SceneObject>& target);
    bool EaterIsEating() const;

    Ref<ContainerCtrl> containerCtrl;
    Ref<Collider> mouthCollider;
    Vec3 startPos{0};
    Quat startRot = kNoRotation;
    float idleTimer = 0;
    bool hasPrompted = false;
};

}  // namespace mibbo::games::cooking
