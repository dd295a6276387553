/*
 * Checks SliceMesh and SlicedMesh by cutting meshes built from unit cubes and measuring what comes
 * out. Blocks makes closed, colour-coded input, and ExpectSealedHalves joins the closedness,
 * volume and face-area helpers into one check of both halves. The plain tests cut bare meshes in
 * their own space. The SlicedObjects tests put the mesh on a scene object, give the plane in world
 * space and go on to materials, repeated cuts, physics and drawn pixels. The lower half is the
 * part behind the plane's normal, so its cut face looks along the normal and the upper one's
 * against it.
 */
#include "engine/render/mesh_slicer.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;

/// Unit cubes: each string of `plan` is a row, from the top down, in which '#' fills a cube; the cubes
/// stand from x = 0 and y = 0 up, `depth` of them along Z. The surface is closed, each face a square of two
/// triangles with vertices of its own. Red tells which way a face looks (20 to 120), blue its height.
std::shared_ptr<Mesh> Blocks(const std::vector<std::string>& plan, int depth = 1) {
    const int rows = static_cast<int>(plan.size());
    // Cells outside the plan count as empty, which is what gives the outermost cubes their outer
    // faces. The row is tested before plan[row] is read, since y = -1 gives row == rows and y ==
    // rows gives row -1.
    const auto filled = [&](glm::ivec3 cell) {
        const int row = rows - 1 - cell.y;
        return row >= 0 && row < rows && cell.x >= 0 && cell.x < static_cast<int>(plan[row].size()) &&
               cell.z >= 0 && cell.z < depth && plan[row][cell.x] == '#';
    };
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z < depth; ++z) {
        for (int y = 0; y < rows; ++y) {
            // The width is taken from the row itself, so the rows of a plan may differ in length.
            for (int x = 0; x < static_cast<int>(plan[rows - 1 - y].size()); ++x) {
                if (!filled({x, y, z})) continue;
                for (int axis = 0; axis < 3; ++axis) {
                    for (const int way : {-1, 1}) {
                        glm::ivec3 beside{x, y, z};
                        beside[axis] += way;
                        // A face shared by two filled cubes is left out. Kept, it would be a wall
                        // inside the solid and would give a cut extra outlines.
                        if (filled(beside)) continue;
                        Vec3 corner{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                        // The corner starts at the cube's low end, so only a face looking up the
                        // axis moves by one: for cell x = 2, the faces lie at x = 2 and x = 3.
                        if (way > 0) corner[axis] += 1;
                        Vec3 first{0}, second{0}, normal{0};
                        first[(axis + 1) % 3] = 1;
                        second[(axis + 2) % 3] = 1;
                        normal[axis] = static_cast<float>(way);
                        // first x second is along the axis, so this order faces its way.
                        std::array<Vec3, 4> square{corner, corner + first, corner + first + second,
                                                   corner + second};
                        // Swapping the second and fourth corners reverses the winding, so that a
                        // face looking down the axis also points out of the solid. Volume and
                        // ExpectClosed both depend on this.
                        if (way < 0) std::swap(square[1], square[3]);
                        const auto start = static_cast<std::uint32_t>(mesh->positions.size());
                        // Gives 20 and 40 for the two X faces, 60 and 80 for Y, and 100 and 120
                        // for Z, the lower number being the face that looks down its axis.
                        const auto faceRed = static_cast<std::uint8_t>(20 + axis * 40 + (way + 1) * 10);
                        for (const Vec3& point : square) {
                            mesh->positions.push_back(point);
                            mesh->normals.push_back(normal);
                            mesh->colors.push_back(
                                {faceRed, 0, static_cast<std::uint8_t>(std::min(255.f, point.y * 255)), 255});
                        }
                        // The square is split along the diagonal from corner 0 to corner 2.
                        // `start` was read before the four corners were added, so it is the number
                        // of the first of them.
                        for (const std::uint32_t i : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(start + i);
                    }
                }
            }
        }
    }
    mesh->Complete();
    return mesh;
}

std::shared_ptr<Mesh> Cube() {
    return Blocks({"#"});
}

// `index` is a place in the index list, not a vertex number.
Vec3 Corner(const Mesh& mesh, std::size_t index) {
    return mesh.positions[mesh.indices[index]];
}

// Sums the signed volumes of the tetrahedra from the origin to each triangle. The result means
// something only for a closed mesh, and is positive when its triangles wind outwards. For the unit
// cube, the three faces through the origin add nothing and the other six triangles add 1/6 each,
// making 1.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(Corner(mesh, i), glm::cross(Corner(mesh, i + 1), Corner(mesh, i + 2))) / 6;
    return volume;
}

/// Every edge, by the places of its ends, is run once each way as often as the other, and no triangle is
/// a sliver.
void ExpectClosed(const Mesh& mesh) {
    using Place = std::array<float, 3>;
    // Keyed by position because neighbouring faces have vertices of their own and share no
    // indices. Positions are compared exactly, so two triangles that meet at a cut must have
    // bit-for-bit equal points there.
    std::map<std::pair<Place, Place>, int> runs;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = Corner(mesh, i), b = Corner(mesh, i + 1), c = Corner(mesh, i + 2);
        // The cross product's length is twice the triangle's area, so this asks for an area above
        // 0.00005.
        EXPECT_GT(glm::length(glm::cross(b - a, c - a)), 1e-4f) << "a broken triangle at " << i / 3;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3 from = Corner(mesh, i + k), to = Corner(mesh, i + (k + 1) % 3);
            const Place p{from.x, from.y, from.z}, q{to.x, to.y, to.z};
            // Both directions of an edge share one key, smaller end first, and count +1 or -1. A
            // long edge met by two shorter ones does not balance, since the three have different
            // keys, so a vertex in the middle of a neighbour's edge fails too.
            runs[p < q ? std::pair{p, q} : std::pair{q, p}] += p < q ? 1 : -1;
        }
    }
    for (const auto& [edge, balance] : runs) {
        EXPECT_EQ(balance, 0) << "an open edge from " << edge.first[0] << "," << edge.first[1] << ","
                              << edge.first[2] << " to " << edge.second[0] << "," << edge.second[1] << ","
                              << edge.second[2];
    }
}

/// The triangles of one sub-mesh.
std::vector<std::array<Vec3, 3>> TrianglesOf(const Mesh& mesh, int subMesh) {
    std::vector<std::array<Vec3, 3>> triangles;
    // at() throws for a sub-mesh number out of range, so a half without a cut face ends the test
    // instead of reading past the list.
    const SubMesh& part = mesh.subMeshes.at(subMesh);
    for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3)
        triangles.push_back({Corner(mesh, i), Corner(mesh, i + 1), Corner(mesh, i + 2)});
    return triangles;
}

/// Of the cut face, which must all face `facing`.
float FaceArea(const MeshHalf& half, Vec3 facing) {
    float area = 0;
    for (const auto& [a, b, c] : TrianglesOf(*half.mesh, half.CutFace())) {
        const Vec3 side = glm::cross(b - a, c - a);
        // Only the sign counts, so `facing` need not be of unit length.
        EXPECT_GT(glm::dot(side, facing), 0) << "a cut face looks inwards";
        area += glm::length(side) / 2;
    }
    return area;
}

// Tells whether a point lies in one of the cut face's triangles. The point must already be in the
// plane of the cut, as its distance from it is not looked at.
bool FaceCovers(const MeshHalf& half, Vec3 point) {
    return std::ranges::any_of(TrianglesOf(*half.mesh, half.CutFace()), [&](const std::array<Vec3, 3>& t) {
        const Vec3 n = glm::cross(t[1] - t[0], t[2] - t[0]);
        for (std::size_t k = 0; k < 3; ++k) {
            // Each edge is judged against the triangle's own normal, so the winding does not
            // matter. A point exactly on an edge gives 0 and counts as covered.
            if (glm::dot(glm::cross(t[(k + 1) % 3] - t[k], point - t[k]), n) < 0) return false;
        }
        return true;
    });
}

/// Both halves closed, the volumes adding up, and the faces looking out of their halves with `area`.
void ExpectSealedHalves(const Mesh& whole, const MeshHalves& halves, Vec3 normal, float area) {
    ExpectClosed(*halves.lower.mesh);
    ExpectClosed(*halves.upper.mesh);
    EXPECT_GT(Volume(*halves.lower.mesh), 0);
    EXPECT_GT(Volume(*halves.upper.mesh), 0);
    // Catches a part lost or counted twice, which two halves that are each closed would not show.
    EXPECT_NEAR(Volume(*halves.lower.mesh) + Volume(*halves.upper.mesh), Volume(whole), 1e-4f);
    EXPECT_NEAR(FaceArea(halves.lower, normal), area, 1e-4f);
    EXPECT_NEAR(FaceArea(halves.upper, -normal), area, 1e-4f);
}

TEST(MeshSlicer, CutsACubeIntoClosedHalvesWhoseVolumesAddUpAndWhoseFacesLookOut) {
    struct Case {
        CutPlane plane;
        float lowerVolume;
        float faceArea;
    };
    const float diagonal = std::sqrt(2.f);
    for (const auto& [plane, lowerVolume, faceArea] : {
             // In the second case the normal points down and is three units long: the lower half
             // is then what lies above y = 0.3, hence 0.7, and the length must make no difference.
             // In the last, the corner (0, 0, 1) is cut off, a tetrahedron of 1/6 whose face is a
             // triangle with sides of sqrt(2) and so an area of sqrt(3) / 2.
             Case{{{0.5f, 0.5f, 0.5f}, kUp}, 0.5f, 1},
             Case{{{0.5f, 0.3f, 0.5f}, -kUp * 3.f}, 0.7f, 1},
             Case{{{0.5f, 0.5f, 0.5f}, {1, 1, 0}}, 0.5f, diagonal},
             // Through two opposite edges, and so through four vertices.
             Case{{{0, 0, 0}, {1, -1, 0}}, 0.5f, diagonal},
             // Through three corners, cutting the fourth off.
             Case{{{0, 0, 0}, {1, 1, -1}}, 1.f / 6, std::sqrt(3.f) / 2},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "normal " << plane.normal.x << "," << plane.normal.y << "," << plane.normal.z);
        const auto cube = Cube();
        const std::optional<MeshHalves> halves = SliceMesh(*cube, plane);
        ASSERT_TRUE(halves);
        ExpectSealedHalves(*cube, *halves, glm::normalize(plane.normal), faceArea);
        EXPECT_NEAR(Volume(*halves->lower.mesh), lowerVolume, 1e-4f);
    }
}

// A plane that leaves all of the solid on one side must give an empty result, even when it shares
// a whole face or a corner with it.
TEST(MeshSlicer, APlaneThatMissesOrOnlyTouchesCutsNothing) {
    for (const CutPlane& plane : {
             CutPlane{{0, 3, 0}, kUp}, CutPlane{{0, 1, 0}, kUp},           // along the top face
             CutPlane{{0, 0, 0}, kRight}, CutPlane{{1, 1, 1}, {1, 1, 1}},  // at a corner
         }) {
        EXPECT_FALSE(SliceMesh(*Cube(), plane));
    }
    Mesh skinned = *Cube();
    // One skin entry per vertex is enough for the mesh to be refused. The plane would cut a plain
    // cube in half, so the throw comes from the skins and not from the plane.
    skinned.skins.resize(skinned.positions.size());
    EXPECT_THROW(SliceMesh(skinned, {{0.5f, 0.5f, 0.5f}, kUp}), std::invalid_argument);
}

TEST(MeshSlicer, ConcaveShapesGiveEveryOutlineAndOnlyWhereTheSolidGoesThrough) {
    struct Case {
        std::vector<std::string> plan;
        int depth;
        CutPlane plane;
        float faceArea;
        std::vector<Vec3> inside;
        // Points in the plane of the cut but in open air, such as the gap between the two arms,
        // which a face filled as one convex shape would cover.
        std::vector<Vec3> outside;
    };
    for (const auto& [plan, depth, plane, faceArea, inside, outside] : {
             // Two arms: two outlines.
             Case{{"#.#", "###"},
                  1,
                  {{0, 1.5f, 0}, kUp},
                  2,
                  {{0.5f, 1.5f, 0.5f}, {2.5f, 1.5f, 0.5f}},
                  {{1.5f, 1.5f, 0.5f}}},
             // Along the top of an L's foot: the face covers only where the leg goes on upwards.
             Case{{"#..", "###"},
                  1,
                  {{0, 1, 0}, kUp},
                  1,
                  {{0.5f, 1, 0.5f}},
                  {{1.5f, 1, 0.5f}, {2.5f, 1, 0.5f}}},
             // Across the L's depth: one concave outline.
             Case{{"#..", "###"},
                  2,
                  {{0, 0, 1}, kForward},
                  4,
                  {{0.5f, 1.5f, 1}, {2.5f, 0.5f, 1}},
                  {{1.5f, 1.5f, 1}, {2.5f, 1.5f, 1}}},
         }) {
        SCOPED_TRACE(plan.front());
        const auto mesh = Blocks(plan, depth);
        const std::optional<MeshHalves> halves = SliceMesh(*mesh, plane);
        ASSERT_TRUE(halves);
        ExpectSealedHalves(*mesh, *halves, plane.normal, faceArea);
        for (const Vec3& point : inside) EXPECT_TRUE(FaceCovers(halves->lower, point));
        // Looking at the lower face is enough here, as ExpectSealedHalves has already compared the
        // area and direction of both.
        for (const Vec3& point : outside) EXPECT_FALSE(FaceCovers(halves->lower, point));
    }
}

TEST(MeshSlicer, RingsWithinRingsCutFlatLeaveTheirGapsOpen) {
    // Seen from the front and three cubes deep, then cut upright across Z: a frame with a block in its hole.
    const auto mesh = Blocks({"#####", "#...#", "#.#.#", "#...#", "#####"}, 3);
    const std::optional<MeshHalves> halves = SliceMesh(*mesh, {{0, 0, 1.5f}, kForward});
    ASSERT_TRUE(halves);
    // Of the 25 cells, the frame fills 16 and the block in the middle 1. The plane at 1.5 runs
    // through the middle layer of cubes and along no existing face.
    ExpectSealedHalves(*mesh, *halves, kForward, 17);
    const auto covers = [&](float x, float y) { return FaceCovers(halves->lower, {x, y, 1.5f}); };
    EXPECT_TRUE(covers(0.5f, 0.5f));
    EXPECT_FALSE(covers(1.5f, 1.5f));
    EXPECT_TRUE(covers(2.5f, 2.5f));
    EXPECT_FALSE(covers(3.5f, 2.5f));
}

TEST(MeshSlicer, SidesKeepTheirColoursMixedWhereTheyAreCutAndTheFaceSpansItsPicture) {
    const auto block = Blocks({"##", "##"});  // two units wide and high, one deep
    const std::optional<MeshHalves> halves = SliceMesh(*block, {{0, 0.5f, 0}, kUp});
    ASSERT_TRUE(halves);
    const Mesh& lower = *halves->lower.mesh;
    const int face = halves->lower.CutFace();
    for (int part = 0; part < static_cast<int>(lower.subMeshes.size()); ++part) {
        const SubMesh& subMesh = lower.subMeshes[part];
        for (std::uint32_t i = subMesh.firstIndex; i < subMesh.firstIndex + subMesh.indexCount; i += 3) {
            for (std::uint32_t k = i; k < i + 3; ++k) {
                const std::uint32_t vertex = lower.indices[k];
                const VertexColor color = lower.colors[vertex];
                if (part == face) {
                    // The new face has to be plain white, so that it takes nothing over from the
                    // colours of the sides.
                    EXPECT_EQ(color, (VertexColor{255, 255, 255, 255}));
                    continue;
                }
                // The same face's red at each corner, and blue following the height.
                EXPECT_EQ(color[0], lower.colors[lower.indices[i]][0]);
                // The cut crosses edges that run from y = 0 with blue 0 to y = 1 with blue 255, so
                // the new vertices at 0.5 should have about 127.5. The margin of 1 allows for
                // rounding to a byte.
                EXPECT_NEAR(color[2], lower.positions[vertex].y * 255, 1);
            }
        }
    }
    // Two wide and one deep: the picture runs across the width, and its middle half along the depth.
    Vec2 least{kInfinity}, most{-kInfinity};
    // Reads from the face's first index to the end of the list, which relies on the cut face being
    // the last sub-mesh.
    for (const std::uint32_t vertex : std::span(lower.indices).subspan(lower.subMeshes[face].firstIndex)) {
        least = glm::min(least, lower.uvs[vertex]);
        most = glm::max(most, lower.uvs[vertex]);
    }
    // The longer side takes the picture's full 0 to 1. The shorter is half as long and centred, so
    // it runs from 0.25 to 0.75, and the picture is not stretched.
    EXPECT_EQ(least, (Vec2{0, 0.25f}));
    EXPECT_EQ(most, (Vec2{1, 0.75f}));
}

/// Left red, right blue, top half brighter.
Asset<Picture> Quarters() {
    Bitmap bitmap(64, 64, Pixel{0, 0, 0, 255});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto bright = static_cast<std::uint8_t>(y < 32 ? 255 : 128);
            bitmap.pixels[y * 64 + x] = x < 32 ? Pixel{bright, 0, 0, 255} : Pixel{0, 0, bright, 255};
        }
    }
    return Picture::FromTexture(Texture::FromBitmap(bitmap));
}

class SlicedObjects : public EngineTest {
protected:
    // GoogleTest calls this once, after the last test of the suite, so this shutdown does not come
    // between its tests.
    static void TearDownTestSuite() { Graphics::Shutdown(); }

    static MeshRenderer& PutMesh(std::shared_ptr<const Mesh> mesh, Vec3 position = Vec3{0}) {
        SceneObject& object = SceneObject::Create("carrot");
        object.SetPosition(position);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        return renderer;
    }
};

TEST_F(SlicedObjects, HullsStandWhereTheSourceStoodAndACutFaceKeepsItsMaterialThroughLaterCuts) {
    SceneObject& parent = SceneObject::Create("board");
    parent.SetPosition({5, 0, 0});
    MeshRenderer& source = PutMesh(Cube());
    source.Object().SetParent(&parent, Keep::LocalPose);
    source.Object().SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}), {1, 1, 2});
    source.material.color = ToColor(Pixel{255, 128, 0, 255});
    Material first, second;
    first.SetColor("_Color", kWhite.WithAlpha(0.5f));
    second.SetVector("_TilingSet", {2, 3, 0, 0});

    // Turned a quarter about Y and stretched along its own Z, the cube spans x from 6 to 8 in the world.
    const std::optional<SlicedMesh> cut = SlicedMesh::Slice(source.Object(), {6.5f, 0, 0}, kRight);
    ASSERT_TRUE(cut);
    SceneObject& lower = cut->MakeLowerHull(source.Object(), first);
    EXPECT_EQ(lower.Parent(), &parent);
    EXPECT_EQ(lower.LocalScale(), (Vec3{1, 1, 2}));
    // Measured in the mesh's own space, where the stretch does not count: world x from 6 to 8 is
    // local z from 0 to 1, so the cut at 6.5 is at 0.25.
    EXPECT_NEAR(Volume(*cut->Halves().lower.mesh), 0.25f, 1e-4f);

    // The lower hull ends at x = 6.5, so this point is outside it. That does no harm: the plane
    // has no end and only the height of 0.5 matters.
    const std::optional<SlicedMesh> again = SlicedMesh::Slice(lower, {7, 0.5f, 0}, kUp);
    ASSERT_TRUE(again);
    const MeshRenderer& quarter = *again->MakeUpperHull(lower, second).Find<MeshRenderer>();
    const MeshHalf& half = again->Halves().upper;
    ExpectClosed(*half.mesh);
    // One entry per sub-mesh, naming the one it came from: the sides from 0, the first cut's face
    // from 1, and -1 for the face this cut has made. The checks below follow the same order
    // through the materials.
    EXPECT_THAT(half.cutFrom, ElementsAre(0, 1, -1));
    EXPECT_EQ(quarter.material.color, source.material.color);
    EXPECT_EQ(quarter.MaterialOf(1).Shown().a, 0.5f);
    EXPECT_EQ(quarter.MaterialOf(2).uvScale, (Vec2{2, 3}));
    EXPECT_EQ(quarter.GetMesh(), half.mesh);
}

TEST_F(SlicedObjects, DicedThreeDeepEveryPieceIsClosedAndTheyMakeUpTheWhole) {
    MeshRenderer& carrot = PutMesh(Blocks({"###", "###"}, 2));
    std::vector<SceneObject*> pieces{&carrot.Object()};
    // Three rounds of cutting double the pieces from 1 to 2, 4 and 8. The last plane is slanted,
    // so it also crosses the faces left by the first two at an angle.
    for (const Vec3& normal : {kRight, kUp, Vec3{0.3f, 0.2f, 1}}) {
        std::vector<SceneObject*> next;
        for (SceneObject* piece : pieces) {
            const std::optional<SlicedMesh> cut = SlicedMesh::Slice(
                *piece, piece->ToWorld(piece->Find<MeshRenderer>()->GetMesh()->bounds.Center()), normal);
            ASSERT_TRUE(cut);
            next.push_back(&cut->MakeLowerHull(*piece, {}));
            next.push_back(&cut->MakeUpperHull(*piece, {}));
            // The piece goes only after both hulls are made, because each of them is made from it.
            piece->DestroyNow();
        }
        pieces = next;
    }
    ASSERT_EQ(pieces.size(), 8u);
    float volume = 0;
    for (const SceneObject* piece : pieces) {
        const Mesh& mesh = *piece->Find<MeshRenderer>()->GetMesh();
        ExpectClosed(mesh);
        volume += Volume(mesh);
        // However many cut faces a piece has gathered, exactly one of its sub-meshes, the original
        // sides, may be without a material of its own.
        EXPECT_EQ(std::ranges::count_if(piece->Find<MeshRenderer>()->subMeshMaterials,
                                        [](const std::optional<Material>& own) { return !own; }),
                  1);
    }
    EXPECT_NEAR(volume, 12, 1e-3f);
}

TEST_F(SlicedObjects, HalvesFallAndRestOnConvexHullsOfTheirOwnShape) {
    auto& floor = SceneObject::Create("floor").Add<BoxCollider>();
    // The box is one unit high, so with its middle at -0.5 its top is at y = 0, the height
    // compared with at the end.
    floor.Object().SetPosition({0, -0.5f, 0});
    floor.size = {20, 1, 20};
    MeshRenderer& source = PutMesh(Blocks({"##", "##"}, 2), {0, 2, 0});
    const std::optional<SlicedMesh> cut = SlicedMesh::Slice(source.Object(), {0, 2.5f, 0}, kUp);
    ASSERT_TRUE(cut);
    SceneObject& lower = cut->MakeLowerHull(source.Object(), {});
    SceneObject& upper = cut->MakeUpperHull(source.Object(), {});
    // Moved aside so that the halves land next to each other: the lower one spans x from 0 to 2,
    // this one from 5 to 7, and the floor reaches from -10 to 10.
    upper.SetPosition({5, 2, 0});
    for (SceneObject* half : {&lower, &upper}) {
        half->Add<MeshCollider>().convex = true;
        half->Add<RigidBody>();
    }
    source.Object().DestroyNow();
    RunFor(3);
    // The lower half is half a unit high and the upper one and a half: both now stand on the floor.
    std::vector<float> bottoms;
    // Bounds are used and not the objects' positions, because a half keeps the source's
    // coordinates. The upper mesh begins 0.5 above its object's origin, so at rest that origin is
    // below the floor's top.
    for (const SceneObject* half : {&lower, &upper})
        bottoms.push_back(half->Find<MeshRenderer>()->WorldBounds().min.y);
    EXPECT_THAT(bottoms, ElementsAre(testing::FloatNear(0, 0.05f), testing::FloatNear(0, 0.05f)));
}

TEST_F(SlicedObjects, TheCutFaceShowsItsPictureTiledAndShiftedWhileTheSidesKeepTheirColours) {
    struct Case {
        Vec2 tiling;
        Vec2 offset;
        std::array<Pixel, 4> acrossTop;  ///< From the left.
    };
    constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
    for (const auto& [tiling, offset, acrossTop] : {
             Case{{1, 1}, {0, 0}, {kRed, kRed, kBlue, kBlue}},
             Case{{2, 1}, {0, 0}, {kRed, kBlue, kRed, kBlue}},
             Case{{1, 1}, {0.5f, 0}, {kBlue, kBlue, kRed, kRed}},
         }) {
        Screen::SetWindowSize({100, 100});
        Camera& camera = SceneObject::Create("camera").Add<Camera>();
        camera.Object().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.background = kBlack;
        // Four wide and high, two deep, its middle at the origin; the cut faces the camera.
        MeshRenderer& source = PutMesh(Blocks({"####", "####", "####", "####"}, 2), {-2, -2, -1});
        Material crossSection;
        crossSection.glow = 1;
        crossSection.SetPicture("_Texture", Quarters());
        crossSection.SetVector("_TilingSet", {tiling, 0, 0});
        crossSection.SetVector("_Offset", {offset, 0, 0});
        // The normal points to the camera, so the lower half is the far one and its cut face looks
        // back at the camera.
        const std::optional<SlicedMesh> cut = SlicedMesh::Slice(source.Object(), {0, 0, 0}, -kForward);
        ASSERT_TRUE(cut);
        cut->MakeLowerHull(source.Object(), crossSection).Find<MeshRenderer>()->material.glow = 1;
        // The uncut block reaches to z = -1, in front of the cut at z = 0, and would hide the face
        // if it were still there when the frame is drawn.
        source.Object().DestroyNow();

        Graphics::DrawFrame(Edges::Plain);
        const Bitmap frame = Graphics::ReadFrame();
        // Samples x = 35, 45, 55 and 65, one for each unit of the width, at u = 0.125, 0.375,
        // 0.625 and 0.875. A tiling of 2 turns these into 0.25, 0.75, 1.25 and 1.75, so red and
        // blue alternate; an offset of 0.5 swaps the halves. Row 40 is above the middle, where the
        // picture has its full 255.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.At(50 + (i * 10 - 15), 40), acrossTop[i]) << i;
        // Ends each case here, before the next one makes a camera and a block of its own.
        Frame::Shutdown();
    }
}

}  // namespace
}  // namespace mibbo
