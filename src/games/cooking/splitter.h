#pragma once

// Turns a stroke of the knife into new pieces: a piece is cut in two across its longest axis, each half a new
// piece on the board, with a body, a convex collider and the cut face that the game's data gives that cut; a
// piece at its last cut breaks into ready-made dice instead, laid out in a sunflower spiral.
//
// Halves are named after their cut: carrot.cut1.L, then carrot.cut1.L.cut2.R and so on. Both halves of one
// cut share its node, found by the name without its side.

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace mibbo::games::cooking {

class CuttingBoardCtrl;

class Splitter final : public Component {
public:
    static void Describe(Fields<Splitter>& fields);

    struct FragmentSpawnRequest {
        Asset<Template> templateOf;
        int count = 0;
    };

    /// Leaves the source whole when the plane misses it; otherwise destroys it.
    void CutSingle(SceneObject& source, Material crossSection, const std::string& ingredientId,
                   int curCutIndex);
    /// The caller destroys the source afterwards.
    void SpawnFragments(SceneObject& source, const std::string& ingredientId, int nextCutIndex,
                        const std::vector<FragmentSpawnRequest>& requests);

    static bool ValidateObjectForCutting(const SceneObject& object);
    static Vec3 GetWorldCenter(const SceneObject& object);
    static float CalculateObjectSize(const SceneObject& object);
    /// Moves the mesh's middle to the object's origin, and the object so that nothing seems to move.
    static void ResetPivotToCenter(SceneObject& object);
    static Vec3 GetLongestAxisPlaneNormalWorld(const SceneObject& object);
    /// The name before its first "_part_", when that comes after its first letter.
    static std::string GetCutPathRoot(const std::string& name, const std::string& fallback);
    static std::pair<Vec3, Vec3> GetPlaneTangents(Vec3 normal);
    /// The place of die `index` in the spiral, jittered by `fragmentJitterScale`.
    Vec3 ComputeSpiralOffset(int index, float spacing, Vec3 a, Vec3 b) const;

    /// The knife never cuts this object, and the cut's effect plays at the point of a piece nearest to it.
    Ref<SceneObject> splitter_Tool;
    /// Where new pieces are first put; its up axis turns the spiral of dice.
    Ref<SceneObject> parent;
    LayerMask excludeLayers = LayerMask::All();
    float separationMin = 0.02f;
    float separationScale = 0.08f;
    float separationMax = 0.09f;
    Ref<CuttingBoardCtrl> cuttingBoardCtrl;
    /// The middle and turn of the blade's volume.
    Ref<SceneObject> colliderCenter;
    /// Half of the blade's volume.
    Vec3 detectionSize{4, 0.005f, 4};
    float tangentialRandomScaleA = 0.1f;
    float tangentialRandomScaleB = 0.1f;
    /// New colliders wait this many physics steps, so that two halves do not start inside each other.
    int enableColliderAfterFixedFrames = 1;
    float fragmentSpacingScale = 0.18f;
    float fragmentVerticalLift = 0.004f;
    float fragmentJitterScale = 0.12f;
    /// Of each half, which the cut's push must not throw off the board.
    float halfMass = 2;

private:
    void ConfigureSpawnedIngredient(SceneObject& made, const SceneObject& source,
                                    const std::string& ingredientId, int level);
    void Hand(SceneObject& piece, const std::string& ingredientId, int level, Ref<Collider> collider);
    void EnableLater(std::vector<Ref<Collider>> colliders);
    Routine EnableCollidersAfterFixedFrames(std::vector<Ref<Collider>> colliders, int steps);
};

}  // namespace mibbo::games::cooking
