#pragma once

// The mesh of a tracked face: 1220 vertices over the face from chin to forehead, pinned to its 68 landmarks,
// so that whatever measures a face by its mesh measures the child's own. The pins that such measures read:
// the chin (landmark 8) at vertex 35, the cheekbones (1 and 15) at 875 and 447, the jaw's corners (4 and
// 12) at 1055 and 926, the brows' outer ends (17 and 26) at 1034 and 332, and the forehead's centre at 19.

#include <array>
#include <vector>

#include "engine/face/face_finder.h"

namespace mibbo {

struct FaceMesh {
    static constexpr int kVertexCount = 1220;
    static constexpr int kChin = 35, kForehead = 19;

    /// In the face's own space, in metres: x to the face's left on the picture, y up, z towards the camera.
    std::vector<Vec3> vertices;
    /// Triangles, three indices each, facing the camera.
    const std::vector<int>& triangles() const;

    /// Built from a face's points, unturned by `rollDegrees` about `origin` (picture pixels) and scaled by
    /// `metresPerPixel`. Without points the mesh is empty.
    static FaceMesh FromLandmarks(const FaceLandmarks& face, Vec2 origin, float rollDegrees,
                                  float metresPerPixel);
    /// The same vertices in picture pixels, for drawing over the picture.
    static std::vector<Vec2> PicturePoints(const FaceLandmarks& face);
};

/// The forehead's centre: the brows' midpoint, raised by half the way from the chin to it.
Vec2 ForeheadCentre(const FaceLandmarks& face);

}  // namespace mibbo
