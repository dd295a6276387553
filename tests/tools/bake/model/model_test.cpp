#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <meshoptimizer.h>

#include <algorithm>

#include "bake/model/glb_writer.h"
#include "bake/model/model_builder.h"

namespace mibbo::bake::shapes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Bakes the first definition of a script.
std::string BakeGlb(const std::string& text) {
    const Surroundings surroundings{[](std::string_view name) -> std::optional<Vec4> {
                                        if (name == "red") return Vec4(1, 0, 0, 1);
                                        if (name == "blue") return Vec4(0, 0, 1, 1);
                                        return std::nullopt;
                                    },
                                    [](const std::string& name, const Statement&) { return "art/" + name; }};
    Library library;
    LumpMesher mesher;
    const Script& script = library.Add("toys/test.shapes", text);
    return WriteGlb(BuildModel(library, script.definitions[0], surroundings, mesher).nodes);
}

std::shared_ptr<Model> Bake(const std::string& text) {
    return Model::Decode({"test", BakeGlb(text)});
}

/// Right only when the mesh is closed and all its triangles face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return mesh.positions[mesh.indices[i + k]] - Vec3(3, 5, 7);
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

std::size_t Nearest(const Mesh& mesh, Vec3 point) {
    const auto distance = [&](Vec3 position) { return glm::distance(position, point); };
    return std::ranges::min_element(mesh.positions, {}, distance) - mesh.positions.begin();
}

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    const std::pair<const char*, float> kCases[]{
        {"red ball 0,0,0 1,.5,.5", kPi / 3},
        {"red box 0,0,0 1,.5,.25 0 turn 10,20,30", 1},
        {"red box 0,0,0 .5 .5", kPi / 6},
        {"red drum 2,0,0 .5 1 0 mirror", kPi},
        {"red ball 0,0,0 .5 mirror", kPi / 6},
        {"red limb 0,0,0 .5 0,-1,0", kPi / 4 + kPi / 6},
        {"red tube .5 0,0,0 .5,0,0 1,0,0", kPi / 4 + kPi / 6},
        {"red ring 0,0,0 1 .25", kPi * kPi / 8},
        {"red cone 0,0,0 1 .5 0 0", kPi / 3},
        {"red lathe 0,0,0 1,0 1,1 .5,1 .5,.5", kPi - kPi / 8},
        {"red outline 0,0,0 1 .25 \"M0 0h4v4h-4z M1 1v2h2v-2z\" 0", 1.5f},
        {"red outline 0,0,0 1 .25 \"M0 0a1 1 0 0 1 0 2a1 1 0 1 1 0-2\" 0", kPi / 2},
        {"red ball 0,0,0 1: keep box 0,1,0 2,1,2", kPi * 2 / 3},
        {"red box 0,0,0 1 0: cut row 2 1,0,0 centred: box 0,0,0 .25,.5,2 0", 6},
        {"red ball 0,0,0 .5 grow .5 hollow .5", kPi * 7 / 6},
        {"scale -1,1,1: red ball 0,0,0 1: paint blue: box 0,0,0 2,.2,2", kPi * 4 / 3},
    };
    for (const auto& [line, volume] : kCases) {
        EXPECT_NEAR(Volume(*Bake(std::string("model m .003\n") + line)->nodes[0].mesh), volume,
                    volume * 0.03f)
            << line;
    }
}

TEST(Shapes, PaintEndsWhereItsShapeDoes) {
    const auto mesh = Bake("model m\nred ball 0,0,0 1: paint blue: box 0,1,0 2,.5,2 0")->nodes[0].mesh;
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const float inside = (mesh->positions[i].y - 0.5f) * (mesh->colors[i][2] == 255 ? 1 : -1);
        ASSERT_GT(inside, -0.005f);
    }
}

TEST(Shapes, NamedPlacementsKeepTheirNodesAndOthersMerge) {
    const auto model = Bake(R"(
model room
  place toaster -5,0,0
  row 2 3,0,0: place toaster 0,1,0 90 2 as toaster_{i+1} high=[.5 1]
  node ear_r pivot 1,0,0 hidden mirror
part toaster high=9
  red box 0,0,0 .5
  node lever pivot 1,high,0: blue ball 1,high,0 .1 picture badge alpha .5
)");
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < model->nodes.size(); ++i) paths.push_back(model->PathOf(static_cast<int>(i)));
    EXPECT_THAT(paths, ElementsAre("", "toaster_1", "toaster_1/lever", "toaster_2", "toaster_2/lever",
                                   "ear_r", "ear_l"));

    const int lever = model->FindNode("toaster_2/lever");
    EXPECT_LT(glm::distance(Vec3(model->NodeToModel(lever)[3]), Vec3(3, 3, -2)), 1e-4f);
    EXPECT_LT(glm::length(model->nodes[lever].mesh->bounds.Center()), 1e-3f);
    EXPECT_EQ(model->nodes[model->FindNode("ear_l")].position.x, -1);
    EXPECT_FALSE(model->nodes[model->FindNode("ear_l")].active);

    const std::vector<SubMesh>& runs = model->nodes[0].mesh->subMeshes;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[0].translucent);
    EXPECT_TRUE(runs[1].translucent);
    EXPECT_EQ(runs[1].picture, "art/badge");
}

TEST(Shapes, ThingsShadeTheFloorUnlessTheyMayLeave) {
    const auto floorUnder = [](const std::string& option, Vec3 point) {
        const auto mesh =
            Bake("model m\nred floor 0,0,0 4\nnode toy " + option + ": blue ball 0,.6,0 .5")->nodes[0].mesh;
        return mesh->finishes[Nearest(*mesh, point)];
    };
    const Vec3 shadow = Vec3(0, 0.6f, 0) - kToSun * (0.6f / kToSun.y);
    EXPECT_LT(floorUnder("", Vec3(0)).openness, 128);
    EXPECT_LT(floorUnder("", shadow).sunlight, 64);
    EXPECT_GT(floorUnder("", -shadow * 3.f).sunlight, 250);
    for (const char* option : {"loose", "shadowless", "hidden"}) {
        EXPECT_GT(floorUnder(option, Vec3(0)).openness, 250) << option;
        EXPECT_GT(floorUnder(option, shadow).sunlight, 250) << option;
    }
}

TEST(Shapes, SkinsFollowTheNearestBoneAndMorphsMoveOnlyWhatChanges) {
    const auto model = Bake(R"(
model worm
  morph unused fat
  bone tail 0,0,0 0,1,0 .2: bone head 0,1,0 0,2,0 .2
  node body pivot 1,0,0
    red limb 0,0,0 .2 0,2,0 bones all
    blue ball 0,3,0 .2+.3*fat bones head
)");
    const Mesh& mesh = *model->FindMesh("body");
    ASSERT_EQ(mesh.boneNames.size(), 2u);
    const std::size_t head = mesh.boneNames[0] == "head" ? 0 : 1;
    const auto headShare = [&](float y) {
        const VertexSkin& skin = mesh.skins[Nearest(mesh, {-0.8f, y, 0})];
        float share = 0;
        for (int i = 0; i < 4; ++i) share += skin.joints[i] == head ? skin.weights[i] : 0;
        return share;
    };
    EXPECT_FLOAT_EQ(headShare(0), 0);
    EXPECT_NEAR(headShare(1), 0.5f, 0.15f);
    EXPECT_FLOAT_EQ(headShare(2), 1);
    EXPECT_LT(glm::length(TransformPoint(mesh.inverseBindMatrices[head], {-1, 1, 0})), 1e-5f);

    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    const BlendShape& fat = mesh.blendShapes[mesh.FindBlendShape("fat")];
    for (std::size_t i = 0; i < fat.vertices.size(); ++i) {
        ASSERT_NEAR(glm::distance(mesh.positions[fat.vertices[i]] + fat.positionOffsets[i], Vec3(-1, 3, 0)),
                    0.5f, 0.01f);
    }
}

/// Five beads on one bone: a figure with parts that face every way.
constexpr const char* kBeads =
    "model m .002\nbone root 0,0,0 0,1,0 .9\nnode body bones root: row 5 .5,0,0: red ball 0,0,0 .12";

// A figure is left out of a view a run of triangles at a time, only where the whole run is turned away; the
// runs would otherwise straddle its parts, such as these five beads, and face every way at once.
TEST(Shapes, AFiguresRunsOfTrianglesEachFaceOneWay) {
    const auto model = Bake(kBeads);
    const Mesh& mesh = *model->FindMesh("body");
    const std::vector<FacingCone>& cones = mesh.subMeshes.at(0).cones;
    ASSERT_GT(cones.size(), 16u);
    const auto narrow =
        std::ranges::count_if(cones, [](const FacingCone& cone) { return cone.sinSpread < 0.7f; });
    EXPECT_GE(narrow * 4, std::ssize(cones) * 3);
    const float beads = 5 * kPi * 4 / 3 * 0.12f * 0.12f * 0.12f;
    EXPECT_NEAR(Volume(mesh), beads, beads * 0.05f);
}

// Gathering a figure's triangles by facing scatters the vertices that they share, so each run is put back in
// an order that reuses them: left scattered, these beads' runs work out a fifth more vertices.
TEST(Shapes, AFiguresRunsReuseTheirVertices) {
    const auto model = Bake(kBeads);
    const Mesh& mesh = *model->FindMesh("body");
    const SubMesh& part = mesh.subMeshes.at(0);
    const auto cache = meshopt_analyzeVertexCache(mesh.indices.data() + part.firstIndex, part.indexCount,
                                                  mesh.positions.size(), 16, 0, 0);
    EXPECT_LT(static_cast<float>(cache.vertices_transformed),
              1.12f * static_cast<float>(part.indexCount / 3));
}

TEST(Shapes, MistakesAreRefusedWithFileAndLine) {
    const std::pair<const char*, const char*> kCases[]{
        {"rde ball 0,0,0 1", ":2: 'rde' is neither"},
        {"red ball 0,0 1", ":2: '0,0' should be 3 numbers"},
        {"red ball 0,0,0 1 stripes 2", ":2: 'stripes' has no meaning"},
        {"red ball 0,0,0 1/0", ":2: the result is not a number"},
        {"lump red\n  ball 0,0,0 (1", ":3: a bracket or quote is never closed"},
        {"lump red\n  ball 0,0,0 1\n  cut ball 0,0,0 2", ":2: nothing is left"},
        {"\nball 0,0,0 1", ":3: 'ball' must be indented under a lump"},
        {"place sofa", ":2: there is no model or part 'sofa'"},
        {"place m", ":2: 'm' contains itself"},
        {"use p size=2\npart p", ":2: 'p' has no parameter 'size'"},
        {"red ball 0,0,0 1 bones arm", ":2: there is no bone 'arm'"},
        {"node a\nnode a", ":3: there are two nodes 'a'"},
        {"red outline 0,0,0 1 1 \"M0 0 L1\"", ":2: the path lacks a number"},
        {"morph more\nif more: red ball 0,0,0 1", ":1: the morph 'more' adds or removes"},
    };
    for (const auto& [lines, message] : kCases) {
        EXPECT_THAT(
            [&] { BakeGlb(std::string("model m\n") + lines); },
            testing::ThrowsMessage<std::exception>(HasSubstr(std::string("toys/test.shapes") + message)));
    }
}

TEST(Shapes, ABakeIsRepeatableAndADamagedOneIsNotLoaded) {
    const std::string text =
        "model m\naround 9: lump [red blue] blend .2\n  ball 0,0,1 .4\n  star 0,.4,1 .3 .1";
    const std::string bytes = BakeGlb(text);
    EXPECT_TRUE(bytes == BakeGlb(text));
    EXPECT_ANY_THROW(Model::Decode({"test", bytes.substr(0, bytes.size() / 2)}));
}

TEST(Shapes, AModelIsBakedAgainOnlyWhenWhatItUsesChanges) {
    const auto fingerprint = [](const std::string& nearby, const std::string& faraway) {
        Library library;
        const Script& room = library.Add("rooms/hall/hall.shapes", "model hall\nplace vase");
        library.Add("rooms/props.shapes", nearby);
        library.Add("games/props.shapes", faraway);
        Hash hash;
        library.Fingerprint(room.definitions[0], hash);
        return hash.Hex();
    };
    const std::string before = fingerprint("let r=1\npart vase\nred ball 0 r", "part vase");
    EXPECT_EQ(before,
              fingerprint("let r=1\n\npart vase // tall\nred ball 0 r\npart other", "part vase\nnode a"));
    EXPECT_NE(before, fingerprint("let r=2\npart vase\nred ball 0 r", "part vase"));
}

}  // namespace
}  // namespace mibbo::bake::shapes
