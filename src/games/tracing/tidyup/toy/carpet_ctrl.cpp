/*
 * Keeps a list of toys for each half and drives that half's blend shape from the deepest offset in
 * its list. Add sets the weight at once, while Remove parks the entry in `recycleToyTemplates` and
 * starts a routine that eases to the new depth. EndMiss lays a parked toy back through Add. Each
 * half has one routine handle, stopped before Add sets a weight or a new easing starts, so that
 * two changes do not fight over one shape.
 */
#include "games/tracing/tidyup/toy/carpet_ctrl.h"

#include <algorithm>

namespace mibbo::games::tidyup {

MIBBO_REGISTER(CarpetCtrl);

void CarpetCtrl::Describe(Fields<CarpetCtrl>& fields) {
    fields("skinnedMeshRenderer", &CarpetCtrl::skinnedMeshRenderer);
    fields("leftBlendShapeIndex", &CarpetCtrl::leftBlendShapeIndex);
    fields("rightBlendShapeIndex", &CarpetCtrl::rightBlendShapeIndex);
    fields("transitionDuration", &CarpetCtrl::transitionDuration);
}

bool CarpetCtrl::Holds(const std::vector<CarpetToyData>& toys, const Frame3D& toy) {
    return std::ranges::any_of(toys, [&](const CarpetToyData& entry) { return entry.toy == &toy; });
}

// The deepest toy alone decides, as offsets are not added up: 30 and 50 give 50, and with the 50
// taken away the half goes to 30. An empty half gives 0.
float CarpetCtrl::GetMaxOffset(const std::vector<CarpetToyData>& toys) {
    float most = 0;
    for (const CarpetToyData& entry : toys) most = std::max(most, entry.blendOffset);
    return most;
}

void CarpetCtrl::AdjustBlendShape(int index, float weight) {
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(index, weight);
}

// A change still easing the half towards another depth would undo this one, so it stops.
void CarpetCtrl::Add(std::vector<CarpetToyData>& half, int index, RoutineHandle& change, Frame3D& toy,
                     float offset) {
    if (Holds(half, toy)) return;
    half.push_back({&toy, index, offset});
    change.Stop();
    AdjustBlendShape(index, GetMaxOffset(half));
}

void CarpetCtrl::Remove(std::vector<CarpetToyData>& half, int index, RoutineHandle& change, Frame3D& toy) {
    const auto taken = std::stable_partition(half.begin(), half.end(),
                                             [&](const CarpetToyData& entry) { return entry.toy != &toy; });
    const bool removed = taken != half.end();
    // The whole entry is parked, since EndMiss needs its index and offset to lay the toy back.
    recycleToyTemplates.insert(recycleToyTemplates.end(), taken, half.end());
    half.erase(taken, half.end());
    const float target = removed ? GetMaxOffset(half) : 0;
    Log::Info("[CarpetCtrl] 更新 BlendShape 索引 {} 到偏移值: {}", index, target);
    UpdateBlendShape(index, target, change);
}

void CarpetCtrl::BeginDrag(Frame3D& toy) {
    if (Holds(LeftToyTemplates, toy)) {
        RemoveLeftToy(toy);
    } else if (Holds(RightToyTemplates, toy)) {
        RemoveRightToy(toy);
    }
}

void CarpetCtrl::EndMiss(Frame3D& toy) {
    const auto parked = std::ranges::find_if(recycleToyTemplates,
                                             [&](const CarpetToyData& entry) { return entry.toy == &toy; });
    if (parked != recycleToyTemplates.end()) {
        // The stored index tells which half the toy came from. Adding changes only that half's
        // list, so `parked` stays valid until the erase below.
        if (parked->blendIndex == leftBlendShapeIndex) {
            AddLeftToy(toy, parked->blendOffset);
        } else if (parked->blendIndex == rightBlendShapeIndex) {
            AddRightToy(toy, parked->blendOffset);
        }
    }
    std::erase_if(recycleToyTemplates, [&](const CarpetToyData& entry) { return entry.toy == &toy; });
}

void CarpetCtrl::ClearAllToys() {
    LeftToyTemplates.clear();
    RightToyTemplates.clear();
    UpdateBlendShape(leftBlendShapeIndex, 0, leftBlendRoutine);
    UpdateBlendShape(rightBlendShapeIndex, 0, rightBlendRoutine);
    Log::Info("[CarpetCtrl] 清空所有玩具");
}

void CarpetCtrl::UpdateBlendShape(int index, float target, RoutineHandle& change) {
    change.Stop();
    change = StartRoutine(SmoothAdjustBlendShape(index, target, transitionDuration));
}

Routine CarpetCtrl::SmoothAdjustBlendShape(int index, float target, float duration) {
    if (!skinnedMeshRenderer) co_return;
    // Starting from the present weight lets a change that follows an interrupted one go on without
    // a jump.
    const float start = skinnedMeshRenderer->BlendShapeWeight(index);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float u = Clamp01(elapsed / duration);
        // Smoothstep, slow at both ends: from 80 to 20, a quarter of the time covers 0.15625 of
        // the way, which gives 70.625.
        AdjustBlendShape(index, start + (target - start) * u * u * (3 - 2 * u));
        co_await NextFrame{};
    }
    // With a duration of 0 the loop does not run, and this line makes the whole change.
    AdjustBlendShape(index, target);
}

}  // namespace mibbo::games::tidyup
