#pragma once

// Mibbo's face follows the brush: the mouth slides and the eye on that side squints towards it, and it opens
// less and lifts its lip as the brush rises to the upper teeth.
//
// The weights are those of a face rigged with many numbered shapes on four meshes. Mibbo has one face mesh
// with a few named shapes, so each number stands for the named shape nearest to it, and a number whose mesh
// the scene leaves out is skipped.

#include <array>
#include <string_view>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"

namespace mibbo::games::brushing {

class MibboFaceController final : public Component {
public:
    static void Describe(Fields<MibboFaceController>& fields);

    /// `x` is across his face and `y` up it, in the brush's own parent's units.
    void ObserveBrushPosition(float x, float y);
    void StopObserveBrushPositioning() { isGameStart = false; }
    void SetZuvFaceIdle();
    void InitializeZuvFace();

    bool IsFollowing() const { return isGameStart; }

    // The shapes by their numbers on the rig that the weights were made for.
    static constexpr int e_io_blink_00 = 21;
    static constexpr int m_open_00 = 24;
    static constexpr int m_i_00 = 27;
    static constexpr int m_opensad_00 = 35;
    static constexpr int m_frown_00 = 37;
    static constexpr int m_moveup_00 = 45;
    static constexpr int m_moveR_00 = 47;
    static constexpr int m_moveL_00 = 48;
    static constexpr int e_winkR_00 = 49;
    static constexpr int e_winkL_00 = 50;
    static constexpr int m_open_02 = 0;
    static constexpr int m_open_01 = 0;
    static constexpr int m_a_01 = 1;
    static constexpr int eb_midup_r_01 = 4;
    static constexpr int eb_midup_l_01 = 5;

    enum class Mesh { Face, Gum, Tongue, EyeBrow };

    /// The named shapes of Mibbo's that stand for a number on a mesh; none where he has no such shape.
    static std::span<const std::string_view> ShapesFor(Mesh mesh, int index);

    /// Where the brush is in the middle of the mouth, and where it starts to reach the upper teeth.
    float mouthMiddle = 2.917f;
    float upperTeeth = 9.649f;
    /// How far from the middle, and above the upper teeth, the face has turned and risen in full.
    float sideReach = 0.1f;
    float riseReach = 0.06f;

    Ref<SkinnedMeshRenderer> mibboFaceSMR;
    Ref<SkinnedMeshRenderer> mibboGumSMR;
    Ref<SkinnedMeshRenderer> mibboTongueSMR;
    Ref<SkinnedMeshRenderer> mibboEyeBrowSMR;

private:
    void OnUpdate() override;
    void Set(Mesh mesh, int index, float weight);
    Ref<SkinnedMeshRenderer> Renderer(Mesh mesh) const;

    bool isGameStart = false;
    float currentX = 0;
    float currentY = 0;
};

}  // namespace mibbo::games::brushing
