#pragma once

#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

/// A toy lying on a half of the carpet, and how deep that half sinks under it.
struct CarpetToyData {
    Ref<Frame3D> toy;
    int blendIndex = 0;
    float blendOffset = 0;
};

/// The soft carpet of the toy game, whose two halves sink under the toys that lie on them: at once as a toy
/// is laid there, smoothly as one is taken off, and back again when a toy that missed returns.
class CarpetCtrl final : public Component {
public:
    static void Describe(Fields<CarpetCtrl>& fields);

    void AddLeftToy(Frame3D& toy, float blendOffset) {
        Add(LeftToyTemplates, leftBlendShapeIndex, leftBlendRoutine, toy, blendOffset);
    }
    void AddRightToy(Frame3D& toy, float blendOffset) {
        Add(RightToyTemplates, rightBlendShapeIndex, rightBlendRoutine, toy, blendOffset);
    }
    void RemoveLeftToy(Frame3D& toy) { Remove(LeftToyTemplates, leftBlendShapeIndex, leftBlendRoutine, toy); }
    void RemoveRightToy(Frame3D& toy) {
        Remove(RightToyTemplates, rightBlendShapeIndex, rightBlendRoutine, toy);
    }
    /// A toy is picked up: its half rises.
    void BeginDrag(Frame3D& toy);
    /// A toy's drop missed, and it goes back where it lay.
    void EndMiss(Frame3D& toy);
    void ClearAllToys();

    static float GetMaxOffset(const std::vector<CarpetToyData>& toys);
    void AdjustBlendShape(int index, float weight);

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<CarpetToyData> LeftToyTemplates;
    std::vector<CarpetToyData> RightToyTemplates;
    /// Toys taken off by a drag that has not missed yet.
    std::vector<CarpetToyData> recycleToyTemplates;
    int leftBlendShapeIndex = 0;
    int rightBlendShapeIndex = 1;
    float transitionDuration = 0.5f;

private:
    static bool Holds(const std::vector<CarpetToyData>& toys, const Frame3D& toy);
    void Add(std::vector<CarpetToyData>& half, int index, RoutineHandle& change, Frame3D& toy, float offset);
    void Remove(std::vector<CarpetToyData>& half, int index, RoutineHandle& change, Frame3D& toy);
    void UpdateBlendShape(int index, float target, RoutineHandle& change);
    Routine SmoothAdjustBlendShape(int index, float target, float duration);

    RoutineHandle leftBlendRoutine;
    RoutineHandle rightBlendRoutine;
};

}  // namespace mibbo::games::tidyup
