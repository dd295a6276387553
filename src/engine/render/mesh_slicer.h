// Cuts a mesh in two by a plane, and closes each half with a face on the cut.
//
// What it takes:
// - A mesh at rest without bones (a skinned one is refused with std::invalid_argument). Blend shapes are
//   dropped from the halves.
// - A closed mesh, whose surface has no holes, gives closed halves: every edge of a half is shared by two of
//   its triangles. Several closed pieces that overlap, as lumps that melt together do, are cut as their
//   union: where their cut faces overlap, one face is made.
// - A mesh that is not closed is cut all the same. Where a hole in its surface reaches the cut, the outline
//   there does not close, and that outline gets no face; the rest do.
// - Any outline: concave ones, several in one cut (an L cut across both legs, a row of beads), and outlines
//   inside outlines (a ring cut flat gives a disc with a hole; rings within rings alternate). Crossing or
//   touching outlines are resolved by the same rule: a point of the plane is in the cut face when it is
//   inside the solid on both sides of the plane.
// - A plane through vertices or edges: a vertex within a hundred-thousandth of the mesh's size of the plane
//   counts as on it, so no triangle is split into slivers there. A face lying in the plane stays with the
//   half that it bounds (one facing along the normal with the lower half), and the cut face covers only where
//   the solid goes on through the plane. A plane that only touches the mesh, along a face or at a vertex, or
//   misses it, cuts nothing, and the answer is nothing.
//
// What it gives: two new meshes in the source's own space. Each keeps the source's sub-meshes, in order and
// with their pictures, less those left empty, and the triangles keep their vertex colours, finishes, normals
// and texture coordinates, which are interpolated where the cut crosses a triangle. The cut face is a
// sub-mesh of its own, before any translucent ones: flat, facing out of its half, white, with texture
// coordinates that put the picture's square over the face's extent (from 0 to 1 along its longer side,
// centred along the other), so that a material's `uvScale` and `uvOffset` tile and shift it. Seen from its
// own side, each half's face shows the picture the same way round. A half cut again keeps its earlier cut
// faces as sub-meshes, each with its own material.
//
// What it costs: one pass over the vertices and triangles, a look-up for every edge that the plane crosses,
// and for the cut face a sweep over the outline's points (n log n). A vegetable of a few thousand triangles
// is cut well within a millisecond. Nothing is kept between calls.
//
// Who owns what: the source mesh is only read. The halves are shared: the answer holds them, and so do the
// renderers and colliders that are given them. `SlicedMesh::MakeLowerHull` and `MakeUpperHull` make new
// objects, which belong to the scene like any other; the source object is left as it is, for the caller to
// destroy.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/render/material.h"

namespace mibbo {

class SceneObject;

/// `normal` need not be of length 1.
struct CutPlane {
    Vec3 point{0};
    Vec3 normal{kUp};
};

/// One side of a cut.
struct MeshHalf {
    std::shared_ptr<const Mesh> mesh;
    /// For each of the half's sub-meshes, the source's that it was cut from; -1 for the cut face.
    std::vector<int> cutFrom;

    /// The sub-mesh of the face on this cut, or -1 when no outline closed.
    int CutFace() const;
};

struct MeshHalves {
    MeshHalf lower;  ///< On the side that the normal points away from.
    MeshHalf upper;
};

/// Nothing when the plane does not cut the mesh. Throws std::invalid_argument for a skinned mesh.
std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const CutPlane& plane);

/// An object's mesh cut by a plane in the world, ready to be made into two objects.
class SlicedMesh {
public:
    /// Cuts what the object's own enabled `MeshRenderer` shows. Nothing when it has none, when that shows no
    /// mesh, or when the plane misses.
    static std::optional<SlicedMesh> Slice(const SceneObject& source, Vec3 worldPoint, Vec3 worldNormal);

    /// A new object beside the source (same parent, same local pose) that shows the lower half with the
    /// source renderer's material, order and sub-mesh materials, and `crossSection` on the new cut face.
    SceneObject& MakeLowerHull(const SceneObject& source, const Material& crossSection) const;
    /// The same for the half on the normal's side.
    SceneObject& MakeUpperHull(const SceneObject& source, const Material& crossSection) const;

    const MeshHalves& Halves() const { return halves; }

private:
    explicit SlicedMesh(MeshHalves halves) : halves(std::move(halves)) {}

    SceneObject& MakeHull(const SceneObject& source, const MeshHalf& half, const char* side,
                          const Material& crossSection) const;

    MeshHalves halves;
};

}  // namespace mibbo
