/*
 * Turns the last brush position it was told into blend shape weights. ObserveBrushPosition only
 * stores the position and switches following on; OnUpdate then derives a turn and a rise, both
 * from 0 to 1, and writes the weights through Set, which finds the renderer and Mibbo's named
 * shapes. The two methods that set the whole face take the same path but leave following on, so
 * StopObserveBrushPositioning has to come first or the next update writes over them.
 */
#include "games/care/brushing/mibbo_face_controller.h"

#include <algorithm>
#include <cmath>

namespace mibbo::games::brushing {

namespace {

using Mesh = MibboFaceController::Mesh;

// Only the first `count` names in `shapes` are used; with two, one number drives a left and a
// right shape at once.
struct Mapping {
    Mesh mesh;
    int index;
    std::array<std::string_view, 2> shapes;
    int count;
};

// Both brows rise together on Mibbo, so the two eyebrow numbers share one shape.
constexpr std::array kMappings{
    Mapping{Mesh::Face, MibboFaceController::e_io_blink_00, {"happy_l", "happy_r"}, 2},
    Mapping{Mesh::Face, MibboFaceController::m_open_00, {"open"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_i_00, {"grin"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_opensad_00, {"brows_sad"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_frown_00, {"frown"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_moveup_00, {"mouth_up"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_moveR_00, {"mouth_r"}, 1},
    Mapping{Mesh::Face, MibboFaceController::m_moveL_00, {"mouth_l"}, 1},
    Mapping{Mesh::Face, MibboFaceController::e_winkR_00, {"blink_r"}, 1},
    Mapping{Mesh::Face, MibboFaceController::e_winkL_00, {"blink_l"}, 1},
    Mapping{Mesh::EyeBrow, MibboFaceController::eb_midup_r_01, {"brows_up"}, 1},
    Mapping{Mesh::EyeBrow, MibboFaceController::eb_midup_l_01, {"brows_up"}, 1},
};

// OnUpdate's formulas start from these same weights, so a change here needs the matching change
// there, or the face jumps when following begins.
struct IdleWeight {
    Mesh mesh;
    int index;
    float weight;
};

// His waiting face, with the mouth open for the brush; the same shapes at 0 are his plain face.
constexpr std::array kIdleFace{
    IdleWeight{Mesh::Face, MibboFaceController::e_io_blink_00, 14},
    IdleWeight{Mesh::Face, MibboFaceController::m_open_00, 80},
    IdleWeight{Mesh::Face, MibboFaceController::m_i_00, 100},
    IdleWeight{Mesh::Face, MibboFaceController::m_opensad_00, 12},
    IdleWeight{Mesh::Face, MibboFaceController::m_frown_00, 23},
    IdleWeight{Mesh::Face, MibboFaceController::m_moveup_00, 44},
    IdleWeight{Mesh::Face, MibboFaceController::m_moveR_00, 0},
    IdleWeight{Mesh::Face, MibboFaceController::m_moveL_00, 0},
    IdleWeight{Mesh::Face, MibboFaceController::e_winkR_00, 0},
    IdleWeight{Mesh::Face, MibboFaceController::e_winkL_00, 0},
    IdleWeight{Mesh::Gum, MibboFaceController::m_open_02, 100},
    IdleWeight{Mesh::Tongue, MibboFaceController::m_open_01, 100},
    IdleWeight{Mesh::Tongue, MibboFaceController::m_a_01, 100},
    IdleWeight{Mesh::EyeBrow, MibboFaceController::eb_midup_r_01, 35},
    IdleWeight{Mesh::EyeBrow, MibboFaceController::eb_midup_l_01, 33},
};

}  // namespace

MIBBO_REGISTER(MibboFaceController);

void MibboFaceController::Describe(Fields<MibboFaceController>& fields) {
    fields("mibboFaceSMR", &MibboFaceController::mibboFaceSMR).Required();
    fields("mibboGumSMR", &MibboFaceController::mibboGumSMR);
    fields("mibboTongueSMR", &MibboFaceController::mibboTongueSMR);
    fields("mibboEyeBrowSMR", &MibboFaceController::mibboEyeBrowSMR);
    fields("mouthMiddle", &MibboFaceController::mouthMiddle);
    fields("upperTeeth", &MibboFaceController::upperTeeth);
    // Both reaches are divisors in OnUpdate and need values above 0.
    fields("sideReach", &MibboFaceController::sideReach);
    fields("riseReach", &MibboFaceController::riseReach);
}

// The span points into kMappings itself, which lives as long as the program. Looping over copies
// instead of references would leave it dangling.
std::span<const std::string_view> MibboFaceController::ShapesFor(Mesh mesh, int index) {
    for (const Mapping& mapping : kMappings) {
        if (mapping.mesh == mesh && mapping.index == index)
            return std::span(mapping.shapes).first(static_cast<std::size_t>(mapping.count));
    }
    // The table has no gum or tongue entries, so Set changes nothing for those lines of the idle
    // face.
    return {};
}

Ref<SkinnedMeshRenderer> MibboFaceController::Renderer(Mesh mesh) const {
    switch (mesh) {
        case Mesh::Face: return mibboFaceSMR;
        case Mesh::Gum: return mibboGumSMR;
        case Mesh::Tongue: return mibboTongueSMR;
        case Mesh::EyeBrow: return mibboEyeBrowSMR;
    }
    return {};
}

// Numbers that share a shape overwrite each other, and the last one written wins: the idle face
// sets brows_up to 35 and then to 33, so it rests at 33.
void MibboFaceController::Set(Mesh mesh, int index, float weight) {
    const Ref<SkinnedMeshRenderer> renderer = Renderer(mesh);
    if (!renderer) return;
    for (const std::string_view shape : ShapesFor(mesh, index)) {
        const int at = renderer->BlendShapeIndex(shape);
        // A negative index means that this mesh lacks the shape, which is skipped.
        if (at >= 0) renderer->SetBlendShapeWeight(at, weight);
    }
}

void MibboFaceController::ObserveBrushPosition(float x, float y) {
    currentX = x;
    currentY = y;
    // Following must wait for a first position: the initial x of 0 is far from mouthMiddle and
    // would read as a full turn.
    isGameStart = true;
}

void MibboFaceController::SetZuvFaceIdle() {
    for (const IdleWeight& shape : kIdleFace) Set(shape.mesh, shape.index, shape.weight);
}

// kIdleFace holds every number that OnUpdate writes, so this also clears what following has left
// behind. A number newly used in OnUpdate needs an entry there too.
void MibboFaceController::InitializeZuvFace() {
    for (const IdleWeight& shape : kIdleFace) Set(shape.mesh, shape.index, 0);
}

void MibboFaceController::OnUpdate() {
    if (!isGameStart) return;

    const float side = currentX - mouthMiddle;
    // With the default fields, x = 2.967 is 0.05 off the middle, so turn is 0.5: mouth_l gets
    // 17.5, blink_l 2.5, brows_up 37.5 and the happy shapes 13. From 0.1 off the middle onwards
    // turn stays at 1.
    const float turn = std::clamp(std::abs(side) / sideReach, 0.0f, 1.0f);
    if (side != 0) {
        if (side < 0) {
            Set(Mesh::Face, m_moveR_00, 38 * turn);
            Set(Mesh::Face, e_winkR_00, 5 * turn);
            // Both sides lift brows_up to 40 at a full turn, 33 + 7 here and 35 + 5 on the other
            // side.
            Set(Mesh::EyeBrow, eb_midup_l_01, 33 + 7 * turn);
        } else {
            Set(Mesh::Face, m_moveL_00, 35 * turn);
            Set(Mesh::Face, e_winkL_00, 5 * turn);
            Set(Mesh::EyeBrow, eb_midup_r_01, 35 + 5 * turn);
        }
        Set(Mesh::Face, e_io_blink_00, 14 - 2 * turn);
        Set(Mesh::Face, m_i_00, 100);
        Set(Mesh::Face, m_opensad_00, 12);
        Set(Mesh::Face, m_frown_00, 23);
    }

    // Below the upper teeth rise is 0 and the mouth keeps its idle 80 and 44. With the defaults, y
    // = 9.679 is 0.03 above them, so rise is 0.5, open is 70 and mouth_up 60.
    const float rise = std::clamp(std::max(currentY - upperTeeth, 0.0f) / riseReach, 0.0f, 1.0f);
    Set(Mesh::Face, m_open_00, 80 - 20 * rise);
    Set(Mesh::Face, m_moveup_00, 44 + 32 * rise);
}

}  // namespace mibbo::games::brushing
