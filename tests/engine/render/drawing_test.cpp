/*
 * Draws small scenes into a window of 100 by 100 pixels and reads the pixels back to check
 * sorting, culling, merging, masks, smoothing and textures. The Drawing fixture sets up the camera
 * and black background; Add places a renderer, Draw renders a frame and keeps a copy, and At looks
 * up a world position in that copy. Some tests leave the frame out and inspect a DrawList or a
 * page's count of unread levels directly. The last few need no scene: they cover the governor that
 * picks the edge mode and the decoding of bitmaps, packed images and atlas pages.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/packed_image.h"
#include "engine/render/picture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255};

// Compares channel by channel and allows 3 of 255 each way, for blending that rounds.
MATCHER_P(Near, expected, "") {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 3; });
}

/// Squares of side 2 that face -Z, one at each depth.
std::shared_ptr<Mesh> Squares(std::initializer_list<float> depths = {0}) {
    auto mesh = std::make_shared<Mesh>();
    for (const float z : depths) {
        // The corner numbers below count from here, so that each square uses its own four points.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}});
        mesh->uvs.insert(mesh->uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + corner);
    }
    mesh->Complete();
    return mesh;
}

/// The two triangles of a `Quad`, for the draws that take corners by index.
constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

/// Adds a box's worth of triangles, in squares two units high that run four units to the right of `left`
/// and face -Z; but the first `turned` of them face +Z.
void AddStrip(Mesh& mesh, float left, float bottom = -1, std::uint32_t turned = 0) {
    // Two triangles to a square, so a strip fills exactly one box. The counts expected further
    // down put 32 triangles in a box: 16 squares, each 0.25 wide.
    constexpr std::uint32_t kSquares = kTrianglesPerBox / 2;
    constexpr float kSide = 4.f / kSquares;
    for (std::uint32_t i = 0; i < kSquares; ++i) {
        const float x = left + static_cast<float>(i) * kSide;
        const float top = bottom + 2;
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {{x, bottom, 0}, {x, top, 0}, {x + kSide, top, 0}, {x + kSide, bottom, 0}});
        // Swapping two corners of each triangle reverses its winding, and with it the side it
        // faces.
        const auto corners = i < turned ? std::array<std::uint32_t, 6>{0, 2, 1, 0, 3, 2} : kQuadCorners;
        for (const std::uint32_t corner : corners) mesh.indices.push_back(first + corner);
    }
}

/// Two units square.
Asset<Picture> TopAndBottom(Pixel top, Pixel bottom) {
    // Rows are stored from the top, so the first 100 of the 200 are the upper half. At two units
    // for 200 pixels, a picture has 100 pixels to a unit.
    Bitmap bitmap(200, 200, bottom);
    std::fill_n(bitmap.pixels.begin(), 200 * 100, top);
    return Picture::FromTexture(Texture::FromBitmap(bitmap));
}

// Corners run from the lower left up, across and down, the order that kQuadCorners expects. V is 1
// at the bottom and 0 at the top, so a picture's first row lands on the upper edge.
std::array<FlatVertex, 4> Quad(Rect rect, Pixel color = {255, 255, 255, 255}) {
    return {{{{rect.x, rect.y, 0}, {0, 1}, color},
             {{rect.x, rect.Max().y, 0}, {0, 0}, color},
             {{rect.Max(), 0}, {1, 0}, color},
             {{rect.Max().x, rect.y, 0}, {1, 1}, color}}};
}

struct Overlay final : Drawable {
    // Shows only in the view without a camera, where positions are in pixels with y going up.
    bool ShowsIn(const View& view) const override { return !view.camera; }
    void Submit(DrawList& list) override { submit(list); }
    // Must be set before the first frame, since calling an empty function throws.
    std::function<void(DrawList&)> submit;
};

/// The camera sees from -5 to 5 each way, at ten pixels to a unit, against black.
class Drawing : public EngineTest {
protected:
    Drawing() {
        // The class initialises its camera member before this body runs, so the object is there to
        // be placed.
        Screen::SetWindowSize({100, 100});
        camera.Object().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.background = kBlack;
    }
    // Runs once after the last test of the suite, so the tests before it share one set of
    // graphics.
    static void TearDownTestSuite() { Graphics::Shutdown(); }

    template <class T>
    static T& Add(Vec3 position, Pixel color) {
        T& renderer = SceneObject::Create("thing").Add<T>();
        renderer.Object().SetPosition(position);
        renderer.material.color = ToColor(color);
        // With this glow the tests read the material's colour back as they set it.
        renderer.material.glow = 1;
        // Covers the skinned renderer too, as it derives from the mesh renderer. A line gets
        // neither a mesh nor a picture.
        if constexpr (std::is_base_of_v<MeshRenderer, T>) renderer.SetMesh(Squares());
        if constexpr (std::is_same_v<T, SpriteRenderer>) renderer.material.picture = White();
        return renderer;
    }
    static Asset<Picture> White() { return TopAndBottom(ToPixel(kWhite), ToPixel(kWhite)); }

    // Replaces the kept frame, so At answers for the last Draw only.
    DrawStats Draw(Edges edges = Edges::Plain) {
        const DrawStats stats = Graphics::DrawFrame(edges);
        frame = Graphics::ReadFrame();
        return stats;
    }
    // World x and y to a pixel of the frame: the origin is at (50, 50) and rows go down, so (-3,
    // 3) is read at (20, 20). It assumes the fixture's own camera, unmoved and flat.
    Pixel At(float x, float y) const { return frame.At(int(50 + x * 10), int(50 - y * 10)); }

    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    Bitmap frame;
};

TEST_F(Drawing, PicturesStandUprightOnSpritesAndMeshesAndThroughACameraTarget) {
    const Asset<Picture> picture = TopAndBottom(kRed, kBlue);
    Add<SpriteRenderer>({-3, 3, 0}, ToPixel(kWhite)).material.picture = picture;
    Add<MeshRenderer>({3, 3, 0}, ToPixel(kWhite)).material.picture = picture;

    Camera& side = SceneObject::Create("side").Add<Camera>();
    side.Object().SetPosition({3, 3, -5});
    side.orthographic = true;
    // Half the height seen: the side camera takes in exactly the two units of the mesh in front of
    // it, so its target is filled by that picture.
    side.orthographicSize = 1;
    side.SetTarget(Texture::Create(200, 200, TextureFormat::Target));
    // The sprite shows what the side camera draws, and the very first frame is checked, so the
    // target must be filled before the main camera uses it.
    Add<SpriteRenderer>({0, -3, 0}, ToPixel(kWhite)).material.picture = Picture::FromTexture(side.Target());

    Graphics::WarmUp(Edges::Smooth);
    for (const Edges edges : {Edges::Smooth, Edges::Plain}) {
        Draw(edges);
        for (const Vec2& center : {Vec2{-3, 3}, Vec2{3, 3}, Vec2{0, -3}}) {
            // Half a unit above and below each middle tells an upright picture from one turned
            // over, for the target as for the plain ones.
            EXPECT_EQ(At(center.x, center.y + 0.5f), kRed);
            EXPECT_EQ(At(center.x, center.y - 0.5f), kBlue);
        }
    }
    // Row 10 of 200 lies in the upper half: a target read back also starts with its top row.
    EXPECT_EQ(side.Target()->ToBitmap().At(100, 10), kRed);
}

TEST_F(Drawing, SortsByQueueThenOrderThenDistanceBehindSolidMeshes) {
    auto& near = Add<SpriteRenderer>({0, 0, 1}, kRed);
    auto& far = Add<SpriteRenderer>({0, 0, 2}, kGreen);
    // Draws first, then reads the middle, so each expectation sees the changes made just above it.
    const auto shown = [&] { return Draw(), At(0, 0); };
    // Of equal queue and order, the nearer sprite is drawn last and covers the other.
    EXPECT_EQ(shown(), kRed);
    // A higher order outweighs distance, and a higher queue then outweighs the order.
    far.order = 1;
    EXPECT_EQ(shown(), kGreen);
    near.material.queue = kTransparentQueue + 1;
    EXPECT_EQ(shown(), kRed);

    auto& wall = Add<MeshRenderer>({0, 0, 0}, kBlue);
    EXPECT_EQ(shown(), kBlue);
    // Its colour is gone but its depth still hides the sprites behind it, which leaves the
    // background.
    wall.material.depthOnly = true;
    EXPECT_EQ(shown(), kDark);
    // Drawn after both sprites, its depth comes too late to hide them.
    wall.material.queue = kTransparentQueue + 2;
    EXPECT_EQ(shown(), kRed);
}

// At equal depth the later of two solids shows, which gives their order away. The flat view is 10 units
// high at any depth, where a lens would see 23 at this one.
TEST_F(Drawing, ASolidThatSpansTheViewGoesBeforeSmallerOnesAndEndsAPartOfItsOwn) {
    Add<MeshRenderer>({0, 0, 10}, kRed);
    auto& wall = Add<MeshRenderer>({0, 0, 10}, kBlue);
    // Two units times 2.5 are 5 of the 10 in view: too small to go first, so the wall is drawn in
    // its turn and shows.
    wall.Object().SetLocalScale(Vec3{2.5f});
    EXPECT_EQ((Draw(), At(0, 0)), kBlue);
    // Ten units now fill the height. The wall goes first and the red square, at the same depth, is
    // drawn over it, while the wall still shows round it.
    wall.Object().SetLocalScale(Vec3{5});
    EXPECT_EQ((Draw(), At(0, 0)), kRed);
    EXPECT_EQ(At(4, 4), kBlue);

    // Through a lens it goes by the height seen at the box's depth, 1.15 units at 2 and 11.5 at 20; and
    // the last of those that span is marked, for the painter to flush after it.
    Screen::SetWindowSize({200, 100});
    camera.orthographic = false;
    const std::shared_ptr<const Mesh> square = Squares();
    DrawList list;
    // The list judges sizes by its view, so it takes the camera's after the lens and window have
    // changed.
    list.Reset(camera.CurrentView());
    struct Placed {
        float scale;
        float z;
    };
    for (const auto [scale, z] : {Placed{1, -8}, Placed{1, -1}, Placed{5, 0}, Placed{6, 10}}) {
        const Mat4 toWorld = glm::scale(glm::translate(Mat4{1}, {0, 0, z}), Vec3{scale});
        list.Begin(kSolidQueue, 0, square->bounds.Transformed(toWorld));
        list.Add(MeshDraw{.mesh = &square, .meshToWorld = toWorld});
    }
    std::vector<std::pair<float, bool>> drawn;
    for (const DrawList::Step& step : list.Finish()) {
        // The depth in the matrix tells which square a step belongs to.
        drawn.emplace_back(step.mesh->meshToWorld[3][2], step.endsLargeSolids);
    }
    // The squares at -8 and 0 span and come first, with the mark on the second of them only; the
    // other two follow in the order of their depth.
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Pair(-8, false), testing::Pair(0, true),
                                            testing::Pair(-1, false), testing::Pair(10, false)));
}

TEST_F(Drawing, AFadedMeshShowsOnlyItsOuterSurfaceEvenWhenMirrored) {
    Add<MeshRenderer>({0, 0, 5}, kBlue);
    auto& faded = Add<MeshRenderer>({0, 0, 0}, kRed);
    // Listed from the farthest to the nearest, so blending each in turn would leave an eighth of
    // the blue.
    faded.SetMesh(Squares({2, 1, 0}));
    // Mirroring reverses the winding, so what counts as a back has to be reversed with it.
    faded.Object().SetLocalScale({-1, 1, 1});
    faded.material.SetColor("_Color", {1, 0, 0, 0.5f});
    Draw();
    // One layer at half strength over blue gives 128 and 127.
    EXPECT_THAT(At(0, 0), Near(Pixel{128, 0, 127, 255}));
}

TEST_F(Drawing, SkipsWhatIsOutOfSightOrOnAnotherLayerAndMergesSprites) {
    // Reaches from x 6 to 8, past the edge at 5. The next one lies behind the camera, which stands
    // at -10.
    Add<MeshRenderer>({7, 0, 0}, kRed);
    Add<MeshRenderer>({0, 0, -20}, kRed);
    Add<MeshRenderer>({0, 0, 0}, kRed).Object().SetLayer(Layers::Of("Hidden"));
    // The original stays out of view at 9; its clone reaches from 4.5 to 6.5 and is the one mesh
    // drawn.
    Add<MeshRenderer>({9, 0, 0}, kRed).Object().Clone().SetPosition({5.5f, 0, 0});
    camera.cullingMask = LayerMask::Except({"Hidden"});
    // One picture shared by the sprites: making a new one for each would keep them from merging.
    const Asset<Picture> picture = White();
    for (int i = 0; i < 20; ++i) {
        Material& material = Add<SpriteRenderer>({0, i * 0.1f, 0}, kGreen).material;
        material.picture = picture;
        material.blend = i % 2 ? Blend::Additive : Blend::Alpha;
    }
    const DrawStats stats = Draw();
    // One call for the clone and one for the twenty sprites, which merge although their blends
    // alternate.
    EXPECT_EQ(stats.drawCalls, 2);
    // 2 for the clone and 40 for the sprites.
    EXPECT_EQ(stats.triangles, 42);
}

TEST_F(Drawing, DrawsOnlyTheBoxesOfAMeshThatAreInSightAndInTheirOrder) {
    const auto strip = [](std::initializer_list<float> lefts) {
        auto mesh = std::make_shared<Mesh>();
        for (const float left : lefts) AddStrip(*mesh, left);
        mesh->Complete();
        return mesh;
    };
    struct Case {
        std::initializer_list<float> lefts;
        int drawCalls;
        int triangles;
    };
    for (const Case& each :
         {Case{{-5, 20, 1, -40}, 2, 64}, Case{{-5, 1, 20}, 1, 64}, Case{{-40, 20}, 0, 0}}) {
        SCOPED_TRACE(each.drawCalls);
        auto& renderer = Add<MeshRenderer>({0, 0, 0}, kRed);
        renderer.SetMesh(strip(each.lefts));
        const DrawStats stats = Draw();
        EXPECT_EQ(stats.drawCalls, each.drawCalls);
        EXPECT_EQ(stats.triangles, each.triangles);
        EXPECT_EQ(At(-4.9f, 0), each.triangles ? kRed : kDark);
        EXPECT_EQ(At(4.9f, 0), each.triangles ? kRed : kDark);
        // The gap between the two strips, from -1 to 1, stays empty.
        EXPECT_EQ(At(0, 0), kDark);
        renderer.Object().DestroyNow();
    }
}

TEST_F(Drawing, ABoxIsTakenInItsOwnSubMeshAndSeenWhereItsRendererPutsItAndAPoseWhereItsBonesTakeIt) {
    constexpr std::uint32_t kIndices = 3 * kTrianglesPerBox;
    // Moved right and mirrored, the second sub-mesh comes into view and the first leaves it.
    auto mesh = std::make_shared<Mesh>();
    AddStrip(*mesh, -2);
    AddStrip(*mesh, 16);
    // Each strip is a sub-mesh of its own, given as first index and count.
    mesh->subMeshes = {{0, kIndices}, {kIndices, kIndices}};
    mesh->Complete();
    auto& moved = Add<MeshRenderer>({20, 0, 0}, kRed);
    // A point at x is seen at 20 - x: the first strip goes to 18 to 22, the second to 0 to 4.
    moved.Object().SetLocalScale({-1, 1, 1});
    moved.SetMesh(mesh);
    EXPECT_EQ(Draw().triangles, static_cast<int>(kTrianglesPerBox));
    EXPECT_EQ(At(2, 0), kRed);
    moved.Object().DestroyNow();

    // At rest out of view, but its bone brings it in.
    auto skinned = std::make_shared<Mesh>();
    AddStrip(*skinned, 20);
    // The entries are left at their defaults, and the mesh is still seen to move with its one
    // bone.
    skinned->skins.resize(skinned->positions.size());
    skinned->boneNames = {"paw"};
    // With an identity here, the bone's own placement moves the points as it stands.
    skinned->inverseBindMatrices = {Mat4{1}};
    skinned->Complete();
    auto& sleeve = Add<SkinnedMeshRenderer>({0, 0, 0}, kGreen);
    sleeve.SetMesh(skinned);
    // The strip rests at 20 to 24; the bone takes it to -2 to 2. Culling by the resting box would
    // lose it.
    SceneObject::Create("paw", &sleeve.Object()).SetPosition({-22, 0, 0});
    Draw();
    EXPECT_EQ(At(0, 0), kGreen);
}

// Boxes: one that faces the camera, one that turns its back, and one that is half of each.
TEST_F(Drawing, LeavesOutTheBoxesThatShowOnlyBacksWhereTheyWouldBeCulled) {
    constexpr std::uint32_t kSquares = kTrianglesPerBox / 2;
    struct Case {
        bool orthographic;
        bool mirrored;
        bool skinned;
        bool twoSided;
    };
    for (const Case& each :
         {Case{true, false, false, false}, Case{false, false, false, false}, Case{true, true, false, false},
          Case{false, true, false, false}, Case{true, false, true, false}, Case{false, true, true, false},
          Case{false, false, false, true}, Case{true, true, true, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "orthographic " << each.orthographic << " mirrored " << each.mirrored << " skinned "
                     << each.skinned << " two-sided " << each.twoSided);
        camera.orthographic = each.orthographic;
        auto mesh = std::make_shared<Mesh>();
        AddStrip(*mesh, -5);
        // The strip on the right is turned as a whole, so its box can be left out.
        AddStrip(*mesh, 1, -1, kSquares);
        // Of the upper strip, the squares from -5 to -3 are turned and those from -3 to -1 are
        // not.
        AddStrip(*mesh, -5, 2, kSquares / 2);
        if (each.skinned) {
            mesh->skins.resize(mesh->positions.size());
            mesh->boneNames = {"paw"};
            mesh->inverseBindMatrices = {Mat4{1}};
        }
        mesh->Complete();

        MeshRenderer& renderer =
            each.skinned ? Add<SkinnedMeshRenderer>({0, 0, 0}, kRed) : Add<MeshRenderer>({0, 0, 0}, kRed);
        renderer.SetMesh(mesh);
        renderer.material.twoSided = each.twoSided;
        if (each.skinned) SceneObject::Create("paw", &renderer.Object());
        // The samples are mirrored along with the mesh, so that each looks at the same strip in
        // every case.
        const float side = each.mirrored ? -1 : 1;
        renderer.Object().SetLocalScale({side, 1, 1});

        const DrawStats stats = Draw();
        // The mixed box is sent in full for the half that faces the camera, so one-sided drawing
        // saves just the turned box.
        EXPECT_EQ(stats.triangles, static_cast<int>((each.twoSided ? 3 : 2) * kTrianglesPerBox));
        EXPECT_EQ(At(-3 * side, 0), kRed);
        EXPECT_EQ(At(3 * side, 0), each.twoSided ? kRed : kDark);
        EXPECT_EQ(At(-2 * side, 3), kRed);
        // The turned half of the mixed box is sent but must still not show, unless the material is
        // two-sided.
        EXPECT_EQ(At(-4 * side, 3), each.twoSided ? kRed : kDark);
        renderer.Object().DestroyNow();
    }
}

TEST_F(Drawing, AdditiveParticlesAddTheirLightAndOthersCover) {
    Add<MeshRenderer>({0, 0, 1}, kRed);
    auto& system = SceneObject::Create("sparks").Add<ParticleSystem>();
    for (const bool additive : {false, true}) {
        const auto effect = Effect::FromJson(Json::Parse(R"({"emitters": [{"burst": 1, "size": 2}]})"));
        effect->emitters[0].pictures = {TopAndBottom(kGreen, kGreen)};
        effect->emitters[0].additive = additive;
        system.effect = effect;
        system.Play();
        Step();
        Graphics::DrawFrame(Edges::Plain);
        // Added to the red square behind, green gives yellow; otherwise the particle hides the
        // red.
        EXPECT_THAT(Graphics::ReadFrame().At(50, 50), Near(additive ? Pixel{255, 255, 0, 255} : kGreen));
    }
}

TEST_F(Drawing, SkinFollowsBonesByNameAndBlendShapesIntoSight) {
    const auto mesh = Squares();
    mesh->skins.resize(4);
    mesh->boneNames = {"paw"};
    mesh->inverseBindMatrices = {Mat4{1}};
    // At full weight the shape lifts points 1 and 2, the upper corners, by 4 units.
    mesh->blendShapes = {{"tall", {1, 2}, {{0, 4, 0}, {0, 4, 0}}, {Vec3{0}, Vec3{0}}}};
    auto& sleeve = Add<SkinnedMeshRenderer>({50, 0, 0}, kGreen);
    sleeve.SetMesh(mesh);
    SceneObject::Create("paw", &sleeve.Object());
    // The sleeve and its own paw are at x 50, out of sight.
    EXPECT_EQ(Draw().drawCalls, 0);

    SceneObject& bear = SceneObject::Create("bear");
    SceneObject::Create("paw", &bear).SetPosition({-3, 0, 0});
    EXPECT_TRUE(sleeve.BindTo(bear));
    // Weights run to 100, so 50 lifts the top edge by 2, from 1 to 3: y 2.5 is covered and 3.5 is
    // not.
    sleeve.SetBlendShapeWeight(sleeve.BlendShapeIndex("tall"), 50);
    Draw();
    EXPECT_EQ(At(-3, 2.5f), kGreen);
    EXPECT_EQ(At(-3, 3.5f), kDark);
}

// Smoothing shows as shades between a slanted square and the black behind it; a camera that sees nothing
// but its background draws the same frame either way.
TEST_F(Drawing, SmoothEdgesShadeWhatTheCameraShowsAndLeaveABareBackgroundAlone) {
    const auto shades = [&] {
        // Counts the pixels that are neither the square's red nor the black behind it.
        return std::ranges::count_if(frame.pixels,
                                     [](Pixel pixel) { return pixel != kRed && pixel != kDark; });
    };
    EXPECT_FALSE(Draw(Edges::Plain).showsScene);
    const Bitmap plain = frame;
    Draw(Edges::Smooth);
    EXPECT_EQ(frame.pixels, plain.pixels);

    // Turned by 30 degrees, its edges cross pixels at a slant; upright ones could fall on pixel
    // borders and show no shades.
    Add<MeshRenderer>({0, 0, 0}, kRed).Object().SetEuler({0, 0, 30});
    EXPECT_TRUE(Draw(Edges::Plain).showsScene);
    EXPECT_EQ(shades(), 0);
    Draw(Edges::Smooth);
    EXPECT_GT(shades(), 20);
}

TEST_F(Drawing, SpriteMasksKeepSpritesInsideOrOutsideTheirShape) {
    // The lower half of this picture is transparent, so only the upper half counts as the mask's
    // shape.
    SceneObject::Create("mask").Add<SpriteMask>().picture = TopAndBottom(kDark, {});
    Add<SpriteRenderer>({0, 0, 0}, kRed).masking = Masking::Inside;
    Add<SpriteRenderer>({0, 0, 0}, kBlue).masking = Masking::Outside;
    Draw(Edges::Smooth);
    EXPECT_EQ(At(0, 0.5f), kRed);
    EXPECT_EQ(At(0, -0.5f), kBlue);
}

TEST_F(Drawing, OverlayMasksNestInvertAndLeaveNothingBehind) {
    static constexpr Rect kAll{0, 0, 100, 100};
    SceneObject::Create("overlay").Add<Overlay>().submit = [](DrawList& list) {
        list.Begin(kTransparentQueue, 0);
        // The left half, then the top half within it: what is inside both is the upper left
        // quarter.
        list.PushMask({}, Quad({0, 0, 50, 100}), kQuadCorners);
        list.PushMask({}, Quad({0, 50, 100, 50}), kQuadCorners);
        list.AddQuads({}, Quad(kAll, kRed));
        // Outside the inner mask but still inside the outer one, which is the lower left quarter.
        // The dark upper right shows that the outer one holds.
        list.AddQuads({.outsideMask = true}, Quad(kAll, kBlue));
        list.PopMask();
        list.PopMask();
        // Both earlier masks are popped; if one lingered, the green could not reach the lower
        // right.
        list.PushMask({}, Quad({50, 0, 50, 100}), kQuadCorners);
        list.AddQuads({.clip = Rect{0, 0, 100, 50}}, Quad(kAll, kGreen));
        list.PopMask();
    };
    Draw();
    EXPECT_EQ(At(-2, 2), kRed);
    EXPECT_EQ(At(-2, -2), kBlue);
    EXPECT_EQ(At(2, -2), kGreen);
    EXPECT_EQ(At(2, 2), kDark);
}

// Neither the camera nor the overlay's earlier group is drawn under the cover; the group after it is.
TEST_F(Drawing, APlainOpaqueQuadOverTheWholeOverlayHidesWhatComesBeforeIt) {
    static constexpr Rect kAll{0, 0, 100, 100};
    Add<MeshRenderer>({0, 0, 0}, kRed);
    auto& overlay = SceneObject::Create("overlay").Add<Overlay>();
    overlay.submit = [](DrawList& list) {
        // The groups are given in the reverse of their drawing order, so the list has to sort them
        // before it can tell what lies under the cover.
        list.Begin(kTransparentQueue, 2);
        list.AddQuads({}, Quad({50, 50, 50, 50}, kGreen));
        list.Begin(kTransparentQueue, 1);
        list.AddQuads({}, Quad({-10, -10, 120, 120}, kBlue));
        list.Begin(kTransparentQueue, 0);
        list.AddQuads({}, Quad(kAll, kGreen));
    };
    // Two triangles for the blue cover and two for the green quarter above it; the full green quad
    // below and the red mesh are not drawn.
    EXPECT_EQ(Draw().triangles, 4);
    EXPECT_EQ(At(-2, -2), kBlue);
    EXPECT_EQ(At(2, 2), kGreen);

    const Asset<Picture> picture = White();
    struct Case {
        const char* what;
        Batch batch;
        Rect rect;
        Pixel color;
        bool masked = false;
    };
    const Pixel almost{0, 0, 255, 254};
    // Each case breaks one condition for a cover: full alpha, the whole view, no clip, no texture,
    // no added light, no mask.
    for (const auto& [what, batch, rect, color, masked] : {
             Case{"see-through", {}, kAll, almost},
             Case{"short of an edge", {}, {0, 0, 100, 99}, kBlue},
             Case{"clipped", {.clip = Rect{0, 0, 50, 50}}, kAll, kBlue},
             Case{"of a picture", {.texture = picture->texture.get()}, kAll, kBlue},
             Case{"added light", {.blend = Blend::Additive}, kAll, kBlue},
             Case{"masked", {}, kAll, kBlue, true},
         }) {
        DrawList list;
        list.Reset(View::OfPixels({100, 100}));
        list.Begin(kTransparentQueue, 0);
        if (masked) list.PushMask({}, Quad({0, 0, 50, 50}), kQuadCorners);
        list.AddQuads(batch, Quad(rect, color));
        EXPECT_FALSE(list.CoversView()) << what;
    }
    // A camera's view is left to its depth.
    DrawList list;
    list.Reset(camera.CurrentView());
    list.Begin(kTransparentQueue, 0);
    list.AddQuads({}, Quad({-100, -100, 200, 200}, kBlue));
    EXPECT_FALSE(list.CoversView());
}

// Each quad lands a texel of the page on 0.3 of a pixel across, and on more along: the finest level goes
// unread, the next is read. In the last view the camera has half of the screen, and only the height of
// what it sees is set, so that its pixels, not the screen's, must give the width.
TEST_F(Drawing, QuadsOfEveryKindTellAPageThatHoldsOnlyWhatIsReadHowLargeTheyDrawItsTexels) {
    const auto page = Texture::Create(64, 64);
    page->mipmapped = true;
    page->sendsReadLevelsOnly = true;
    // The count while no draw has touched the page, which later tells a draw that reported
    // nothing.
    const int noneRead = page->UnreadLevels();
    const Texture* texture = page.get();
    const std::array<std::function<void(DrawList&, std::span<const FlatVertex>)>, 3> quadKinds{
        [&](DrawList& list, auto quad) { list.AddQuads({.texture = texture}, quad); },
        [&](DrawList& list, auto quad) { list.PushMask({.texture = texture}, quad); },
        [&](DrawList& list, auto quad) { list.AddSpriteMask(texture, quad, 0.5f); }};

    DrawList list;
    const auto noted = [&](const View& view, const Rect& rect, const auto& adds) {
        list.Reset(view);
        // Clears what earlier draws told the page, so each answer comes from one quad alone.
        page->ForgetDraws();
        adds(list, Quad(rect));
        return page->UnreadLevels();
    };
    for (const int shown : {0, 1, 2}) {
        SCOPED_TRACE(shown);
        if (shown == 2) {
            camera.orthographic = false;
            camera.fieldOfView = 90;
            camera.viewport = {0.5f, 0, 0.5f, 1};
        }
        const View view = shown == 0 ? View::OfPixels({100, 100}) : camera.CurrentView();
        // In pixels; at ten pixels to a unit; at five, ten units away.
        const Rect rect =
            std::array<Rect, 3>{{{10, 10, 19.2f, 40}, {0, 0, 1.92f, 4}, {-2, -4, 3.84f, 8}}}[shown];
        for (const auto& adds : quadKinds) EXPECT_EQ(noted(view, rect, adds), 1);
        EXPECT_EQ(
            noted(view, rect,
                  [&](DrawList& list, auto quad) { list.Add({.texture = texture}, quad, kQuadCorners); }),
            noneRead)
            << "triangles say nothing";
    }
}

// A strip of floor under the camera, which looks along Z from ten units back, from `nearZ` to `farZ`. A
// quad that reaches behind the eye is cut at the near plane and drawn as large as it gets there, so the
// finest level is read; one wholly behind it is not drawn, and tells nothing. Divided through the corners
// behind, they would land mirrored near the middle and have the texels drawn small.
TEST_F(Drawing, AQuadThatReachesBehindTheCameraReadsThePagesFinestLevelAndOneWhollyBehindNothing) {
    const auto page = Texture::Create(64, 64);
    page->mipmapped = true;
    page->sendsReadLevelsOnly = true;
    const int noneRead = page->UnreadLevels();
    // With a right angle of view, the height seen is twice the distance.
    camera.orthographic = false;
    camera.fieldOfView = 90;
    DrawList list;
    const auto noted = [&](float nearZ, float farZ) {
        list.Reset(camera.CurrentView());
        page->ForgetDraws();
        const std::array<FlatVertex, 4> floor{{{{-1, -2, nearZ}, {0, 1}},
                                               {{-1, -2, farZ}, {0, 0}},
                                               {{1, -2, farZ}, {1, 0}},
                                               {{1, -2, nearZ}, {1, 1}}}};
        list.AddQuads({.texture = page.get()}, floor);
        return page->UnreadLevels();
    };
    // This strip is 30 to 50 units ahead. At 30 the view is 60 units high, so the strip's 2 units
    // cover about 3 pixels for 64 texels.
    EXPECT_GT(noted(20, 40), 0) << "far ahead";
    // The eye is at -10, so this one runs from 20 behind it to 6 in front.
    EXPECT_EQ(noted(-30, -4), 0) << "from far behind the eye to in front of it";
    EXPECT_EQ(noted(-30, -12), noneRead) << "wholly behind";
}

TEST_F(Drawing, EditedTexturesAreSentAgainAndPaintReadsBackWithStraightAlpha) {
    const auto glyphs = Texture::Create(4, 4, TextureFormat::Alpha);
    const auto paper = Texture::Create(4, 4, TextureFormat::Target);
    const auto stamp = [&](DrawList& list) {
        list.AddQuads({.texture = glyphs.get()}, Quad({0, 0, 4, 4}, kGreen));
    };
    // The glyphs are still empty, so the first stamp leaves nothing but sends the texture once;
    // the edit below then has to be sent again.
    Graphics::Paint(*paper, kClear, stamp);
    // The span starts at the texture's first byte, not at the edited row, so the index still
    // counts row 1 of width 4, then column 2.
    glyphs->EditRows(1, 1)[1 * 4 + 2] = 128;
    // Without a clear colour the target keeps what it holds.
    Graphics::Paint(*paper, std::nullopt, stamp);
    const Bitmap painted = paper->ToBitmap();
    // Green stays at 255 with half alpha; a value multiplied by its alpha would read 128.
    EXPECT_THAT(painted.At(2, 1), Near(Pixel{0, 255, 0, 128}));
    EXPECT_EQ(painted.At(2, 2), Pixel{});
}

// Ten seconds of frames without it, and the card's copy of a picture goes, to be sent again when it
// shows; but a target, whose pixels are only on the card, stays.
TEST_F(Drawing, TheCardLetsGoOfAPictureUndrawnForAWhileAndItIsSentAgainWhenItShows) {
    Add<SpriteRenderer>({-3, 0, 0}, ToPixel(kWhite));
    SpriteRenderer& away = Add<SpriteRenderer>({3, 0, 0}, ToPixel(kWhite));
    away.material.picture = TopAndBottom(kRed, kBlue);
    const auto paper = Texture::Create(4, 4, TextureFormat::Target);
    Graphics::Paint(*paper, ToColor(kGreen), {});
    const auto drawFrames = [&](int count) {
        // Draws and steps together, so that 600 rounds are ten seconds at 60 frames a second.
        for (int frame = 0; frame < count; ++frame) {
            Draw();
            Step();
        }
    };
    drawFrames(1);
    const std::size_t withBoth = Graphics::TextureBytesHeld();

    away.SetEnabled(false);
    // One frame short of the limit the copy must still be held; the next frame drops it.
    drawFrames(599);
    EXPECT_EQ(Graphics::TextureBytesHeld(), withBoth);
    drawFrames(1);
    EXPECT_LT(Graphics::TextureBytesHeld(), withBoth);
    // The target was not drawn in those frames either, yet its pixels are there.
    EXPECT_EQ(paper->ToBitmap().At(1, 1), kGreen);
    EXPECT_EQ(At(-3, 0), ToPixel(kWhite));

    away.SetEnabled(true);
    drawFrames(1);
    EXPECT_EQ(At(3, 0.5f), kRed);
    EXPECT_EQ(At(3, -0.5f), kBlue);
    // The same total as at the start: the picture is back and nothing is held twice.
    EXPECT_EQ(Graphics::TextureBytesHeld(), withBoth);
}

// Far smaller than its pixels, a picture shows its smaller levels. A checker of red and blue halves to
// purple; its odd size ends bands, rows and columns of each level short.
TEST_F(Drawing, ASmallPictureShowsTheMeanOfItsPixelsAndFollowsEditedRows) {
    Bitmap checker(401, 139);
    // Neighbours differ in both directions, so the mean of any even block is half red and half
    // blue.
    for (int y = 0; y < checker.height; ++y) {
        for (int x = 0; x < checker.width; ++x)
            checker.pixels[y * checker.width + x] = (x + y) % 2 ? kRed : kBlue;
    }
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "unpacked");
        const AssetFile file{"", PackedImage::Pack(checker)};
        const auto texture = packed ? Texture::FromPacked(PackedImage::Read(file.Bytes()).value())
                                    : Texture::FromBitmap(checker);
        // At 100 pixels to a unit the sprite is about 4 by 1.4 units, some 40 by 14 pixels on
        // screen, so ten texels fall on one pixel each way.
        texture->mipmapped = true;
        SpriteRenderer& sprite = Add<SpriteRenderer>({0, 0, 0}, ToPixel(kWhite));
        sprite.material.picture = Picture::FromTexture(texture);
        Draw();
        EXPECT_THAT(At(0, 0.4f), Near(Pixel{128, 0, 128, 255}));
        EXPECT_THAT(At(0, -0.4f), Near(Pixel{128, 0, 128, 255}));

        // From the middle of a band to the end: the lower part turns green, and only that.
        const std::span<std::uint8_t> bytes = texture->EditRows(50, 89);
        for (std::size_t i = 50 * 401 * 4; i < bytes.size(); i += 4) std::ranges::copy(kGreen, &bytes[i]);
        Draw();
        // The upper sample falls near row 30, above the edit, and the lower one near row 110,
        // within it.
        EXPECT_THAT(At(0, 0.4f), Near(Pixel{128, 0, 128, 255}));
        EXPECT_EQ(At(0, -0.4f), kGreen);
        sprite.Object().DestroyNow();
    }
}

TEST_F(Drawing, LinesHaveRoundEndsAndCornersWithoutOverlapOutside) {
    auto& line = Add<LineRenderer>({0, 0, 0}, kRed);
    // The repeated point makes a segment without length, which has no direction and must not spoil
    // the corner.
    line.points = {{-3, 3, 0}, {0, 3, 0}, {0, 3, 0}, {0, -2, 0}, {3, -2, 0}};
    line.startWidth = line.endWidth = 2;
    Draw();
    // Width 2 means a radius of 1. These points lie past an end or on the outside of a corner, but
    // less than 1 from the line.
    for (const Vec2& on : {Vec2{-3.7f, 3}, Vec2{0.5f, 3.5f}, Vec2{-0.5f, -2.5f}, Vec2{3.7f, -2}}) {
        EXPECT_EQ(At(on.x, on.y), kRed) << on.x;
    }
    // Each lies 0.95 off in both x and y, about 1.34 from the end or corner: a square cap or a
    // sharp corner would cover it.
    for (const Vec2& off : {Vec2{-3.95f, 3.95f}, Vec2{0.95f, 3.95f}, Vec2{-0.95f, -2.95f}}) {
        EXPECT_EQ(At(off.x, off.y), kDark) << off.x;
    }
}

TEST_F(Drawing, ALaterCameraDrawsOverAnEarlierOneWhereItsArithmeticSays) {
    Add<MeshRenderer>({0, 0, -8}, kBlue).Object().SetLocalScale(Vec3{9});
    SceneObject& toy = Add<MeshRenderer>({102, 1, 0}, kRed).Object();
    Camera& inset = SceneObject::Create("inset").Add<Camera>();
    inset.Object().SetPose({100, 0, -9}, FromEuler({5, 4, 20}));
    inset.depth = 1;
    // Drops the first camera's depths and keeps its colours, so the blue wall still shows round
    // the toy but cannot hide it.
    inset.clear = Camera::Clear::Depth;
    inset.viewport = {0.4f, 0.5f, 0.6f, 0.5f};
    Draw();
    const Vec3 onScreen = inset.WorldToScreen(toy.Position());
    // Screen positions count y from the bottom, rows of the frame from the top.
    EXPECT_EQ(frame.At(int(onScreen.x), 100 - int(onScreen.y)), kRed);
    // Inside the inset, which starts at column 40 and fills the upper half, but away from the toy.
    EXPECT_EQ(frame.At(43, 46), kBlue);
    // The position keeps its depth in z, which is what lets it be turned back into the same point.
    EXPECT_LT(glm::distance(inset.ScreenToWorld(onScreen), toy.Position()), 1e-3f);
    const Ray ray = inset.ScreenToRay(onScreen);
    // Going the toy's distance along the ray arrives at the toy only if the direction has unit
    // length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, toy.Position())), toy.Position()), 1e-2f);
}

TEST(EdgeGovernor, SmoothsWhereThereIsRoomAndGivesItUpForGood) {
    const auto record = [](EdgeGovernor& governor, int frames, double seconds, bool showsScene = true) {
        for (int frame = 0; frame < frames; ++frame) governor.Record(seconds, {.showsScene = showsScene});
    };
    // Its first screen, where the cameras show only their backgrounds, is quick; its rooms are not.
    EdgeGovernor slowMachine;
    // However quick, frames without a scene must not count as room for smoothing.
    record(slowMachine, 600, 0.002, false);
    EXPECT_EQ(slowMachine.Current(), Edges::Plain);
    // 12 milliseconds a frame are too slow to turn smoothing on.
    record(slowMachine, 600, 0.012);
    EXPECT_EQ(slowMachine.Current(), Edges::Plain);

    EdgeGovernor governor;
    EXPECT_EQ(governor.Current(), Edges::Plain);
    record(governor, 60, 0.005);
    EXPECT_EQ(governor.Current(), Edges::Smooth);
    for (int frame = 0; frame < 600; ++frame)
        governor.Record(frame % 10 == 0 ? 0.3 : 0.008, {.showsScene = true});
    EXPECT_EQ(governor.Current(), Edges::Smooth);
    record(governor, 90, 0.025);
    EXPECT_EQ(governor.Current(), Edges::Plain);
    // The same pace that turned smoothing on before no longer does once it has been given up.
    record(governor, 600, 0.005);
    EXPECT_EQ(governor.Current(), Edges::Plain);
}

TEST(Bitmap, SurvivesPngAndRefusesDamage) {
    Bitmap bitmap(3, 2, kBlue);
    // One pixel with partial alpha and different channels shows that alpha survives and that no
    // channels are swapped.
    bitmap.At(2, 0) = {10, 20, 30, 40};
    const AssetFile file{"", bitmap.EncodePng()};
    EXPECT_EQ(Bitmap::Decode(file.Bytes())->pixels, bitmap.pixels);
    // Cut short or empty, the input gives an empty result instead of an exception.
    EXPECT_FALSE(Bitmap::Decode(file.Bytes().first(40)));
    EXPECT_FALSE(Bitmap::Decode({}));
}

TEST(PackedImage, KeepsEveryPixelAcrossBandsAndRefusesDamage) {
    // Two full bands and one of 3 rows, so the short last band is covered too.
    Bitmap bitmap(5, PackedImage::kBandRows * 2 + 3);
    // The counter wraps after 255, which is well defined for an unsigned byte, and makes
    // neighbouring pixels differ.
    for (std::uint8_t index = 0; Pixel & pixel : bitmap.pixels) pixel = {index++, 20, 30, 40};
    AssetFile file{"", PackedImage::Pack(bitmap)};
    const auto texture = Texture::FromPacked(PackedImage::Read(file.Bytes()).value());
    EXPECT_EQ(texture->ToBitmap().pixels, bitmap.pixels);
    // Writes 99 to the second byte of the first pixel in both copies; reading the texture back
    // must show the edit over the unpacked pixels.
    texture->EditPixels()[1] = bitmap.At(0, 0)[1] = 99;
    EXPECT_EQ(texture->ToBitmap().pixels, bitmap.pixels);

    // One missing byte is noticed on reading already.
    EXPECT_FALSE(PackedImage::Read(file.Bytes().first(file.bytes.size() - 1)));
    std::ranges::fill(std::span(file.bytes).subspan(16, 20), '\xff');
    // Here the length is right, so reading still succeeds and the damage comes out as a DataError
    // when the pixels are unpacked.
    EXPECT_THROW(PackedImage::Read(file.Bytes()).value().Unpack(), DataError);
}

TEST(Atlas, APageReadsItsImageAfterItsLineAndKeepsOnlyReadLevelsWhenMarked) {
    Bitmap bitmap(3, 2, kBlue);
    bitmap.At(2, 1) = kRed;
    // A page baked before pages had a line, as a download kept from an older version holds it, is the
    // image alone.
    for (const auto& [line, marked] : {std::pair{R"({"drawnSmaller": true})"
                                                 "\n",
                                                 true},
                                       {"{}\n", false},
                                       {"", false}}) {
        SCOPED_TRACE(line);
        // The image begins right after the line break, or at the first byte if there is no line;
        // the pixels must be the same in each case.
        const auto page = Atlas::Decode({"toys/page_0", std::string(line) + PackedImage::Pack(bitmap)});
        EXPECT_EQ(page->texture->sendsReadLevelsOnly, marked);
        EXPECT_EQ(page->texture->ToBitmap().pixels, bitmap.pixels);
    }
}

}  // namespace
}  // namespace mibbo
