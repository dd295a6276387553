/*
 * Writes scenes, templates, models and tables as text, bakes them and checks either the objects
 * and assets that result or the refusals with their file and line. Good input is followed to the
 * end by loading the scene or asset and looking at its components, mostly the test's own TestToy.
 * Bad input is checked through the list that BakeAll returns, where exact lists also prove that
 * one mistake gives no second message.
 */
#include "engine/render/mesh_renderer.h"
#include "support/baking_test.h"
#include "tools/bake/toys.h"

namespace mibbo::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SceneCompilerTest : public BakingTest {
protected:
    // The object must exist and carry a TestToy, since both pointers are followed unchecked.
    static const TestToy& ToyAt(std::string_view path) { return *Scenes::Find(path)->Get<TestToy>(); }
};

TEST_F(SceneCompilerTest, ExpandsTemplatesAndResolvesReferencesFromWhereTheyWereWritten) {
    // Two pictures share the bare name skin, so the folder in which the name was written decides
    // which is meant.
    Put("kit/skin.svg", kSquare);
    Put("room/skin.svg", kSquare);
    // In a repeat, $n counts from 1 and i from 0. With (i - 1) * 1.5 the wheels stand at -1.5, 0,
    // 1.5 and so on, which puts wheel_3 at 1.5.
    Put("kit/toys.templates.yaml", R"(
wheel:
  params: {paint: coral, skin: skin}
  TestToy: {paint: $paint, picture: $skin, size: 2}
cart:
  params: {wheels: 2, skin: skin, flag: false}
  children:
    - {name: wheel_$n, template: wheel, with: {skin: $skin}, repeat: $wheels, at: [$((i - 1) * 1.5), 0, 0]}
    - {name: flag, if: $flag}
)");
    // The pattern wheel_* changes each wheel, and wheel_2 is then changed further by its own
    // entry. TestToy#2 adds a second component of the same type, and false removes the part. The
    // each list makes one object per row, with that row's values as parameters.
    Put("room/Room.scene.yaml", R"(
objects:
  - template: cart
  - name: big
    template: cart
    with: {wheels: 4, skin: skin, flag: true}
    parts:
      wheel_*: {TestToy: {paint: sky alpha 0}}
      wheel_2: {TestToy: {partner: wheel_1}, TestToy#2: {enabled: false}}
      wheel_4: false
  - {name: $animal, each: [{animal: cat, x: 1}, {animal: dog, x: 2}], at: [$x, 0, 0]}
)");
    BakeCleanly();
    Scenes::Load("Room");
    // Loading goes on over several steps, so the scene has to be open before objects are looked
    // up.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsOpen("Room"); }));

    // The default was written in kit and the other value in room. Each keeps its origin even
    // though cart hands it on to wheel.
    EXPECT_EQ(ToyAt("cart/wheel_1").picture->key, "kit/skin");
    EXPECT_EQ(ToyAt("big/wheel_1").picture->key, "room/skin");
    EXPECT_EQ(ToyAt("cart/wheel_1").paint.ToHex(), "#f2685fff");
    EXPECT_EQ(ToyAt("big/wheel_3").paint.ToHex(), "#4aa8f000");
    // An override of the paint or partner leaves the template's other fields as they were.
    EXPECT_EQ(ToyAt("big/wheel_2").size, 2);
    // Both carts have a wheel_1; the reference finds the one within its own cart.
    EXPECT_EQ(ToyAt("big/wheel_2").partner, Scenes::Find("big/wheel_1"));
    EXPECT_EQ(Scenes::Find("big/wheel_2")->GetAll<TestToy>().size(), 2U);
    EXPECT_EQ(Scenes::Find("big/wheel_3")->Position().x, 1.5F);
    EXPECT_EQ(Scenes::Find("dog")->Position().x, 2);
    EXPECT_TRUE(Scenes::Find("big/flag"));
    EXPECT_FALSE(Scenes::Find("cart/flag"));
    EXPECT_FALSE(Scenes::Find("big/wheel_4"));
}

TEST_F(SceneCompilerTest, AModelBecomesObjectsThatPartsCanChange) {
    // The ball's place is given in the model's space, not relative to the pivot. The lever's
    // origin moves to 0.5 while the ball must still appear at 0.6, which the bounds below check.
    Put("kit/props.shapes", R"(
model toaster
  sky box 0,.4,0 .3 .1
  node lever pivot .5,.5,0
    coral ball .6,.5,0 .1
)");
    Put("toaster.template.yaml", "{model: toaster, parts: {lever: {TestToy: {size: 4}}}}");
    BakeCleanly();
    Assets::Load<Template>("toaster")->Instantiate();

    // An instance takes the template's name with (Clone) after it, and the model's node becomes a
    // child that parts can address by name.
    const auto lever = Scenes::Find("toaster(Clone)/lever");
    EXPECT_EQ(lever->Position(), Vec3(0.5F, 0.5F, 0));
    EXPECT_EQ(lever->Get<TestToy>()->size, 4);
    EXPECT_NEAR(lever->Get<MeshRenderer>()->WorldBounds().Center().x, 0.6, 0.02);
    EXPECT_NEAR(lever->Parent()->Get<MeshRenderer>()->WorldBounds().Center().y, 0.4, 0.02);
}

TEST_F(SceneCompilerTest, RefusesEveryMistakeInOneRunWithItsLine) {
    // Each entry is an object written on one line and a piece of the message it must cause. Their
    // order sets the line numbers, so a new entry must also stay on one line.
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"{name: a, scael: 2}", "unknown key 'scael'"},
        {"{name: a, TestToi: {}}", "did you mean 'TestToy'"},
        {"{name: a, TestToy: {weight: 1}}", "no field 'weight'"},
        {"{name: a, TestToy: {size: big}}", "expected"},
        {"{name: a, TestToy: {size: -1}}", "is inside out"},
        {"{name: a, TestToy: {paint: puce}}", "'puce' is not a colour"},
        {"{name: a, TestToy: {picture: nothing}}", "no picture 'nothing'"},
        {"{name: a, TestToy: {picture: twin}}", "could be 'left/twin' or 'right/twin'"},
        {"{name: a, TestToy: {partner: nobody}}", "no object at 'nobody'"},
        {"{name: a, TestToy: {onTap: TestToy.Bark}}", "unknown call"},
        {"{name: a, at: [1, 2]}", "expected 3 numbers"},
        {"{name: $who}", "no parameter $who"},
        {"{at: [0, 0, 0]}", "needs a name"},
        {"{template: nothing}", "no template 'nothing'"},
        {"{template: ball, with: {colour: sky}}", "unknown key 'colour'"},
        {"{template: ball, parts: {lid: {}}}", "no part 'lid'"},
        {"{model: nothing}", "no model 'nothing'"},
    };
    std::string scene = "objects:\n";
    for (const auto& [object, message] : mistakes) scene += "  - " + object + "\n";
    Put("room/Room.scene.yaml", scene);
    // Two pictures of this name in different folders make the bare name ambiguous.
    Put("left/twin.svg", kSquare);
    Put("right/twin.svg", kSquare);
    // The ball itself is sound, so the entries that use it fail only for the unknown parameter and
    // the unknown part.
    Put("ball.template.yaml", "params: {size: 1}");

    const auto refusals = BakeAll().refusals;
    for (int line = 2; const auto& [object, message] : mistakes) {
        const auto place = "content/room/Room.scene.yaml:" + std::to_string(line++) + ": ";
        EXPECT_THAT(refusals, Contains(AllOf(StartsWith(place), HasSubstr(message)))) << object;
    }
    // Together with the search above, the equal count shows that a mistake brings no further
    // messages with it.
    EXPECT_EQ(refusals.size(), mistakes.size());
    // One bad object withholds the whole scene, but not the template beside it.
    EXPECT_FALSE(Assets::Exists<SceneData>("Room"));
    EXPECT_TRUE(Assets::Exists<Template>("ball"));
}

TEST_F(SceneCompilerTest, ATemplateMaySpawnItselfButNotContainItself) {
    // Spawning is a reference followed at run time, so it may point back at itself. A child is
    // expanded during the bake, where a template inside itself would never end.
    Put("toys.templates.yaml", "bubble: {TestToy: {spawns: bubble}}\ndoll: {children: [{template: doll}]}");
    EXPECT_THAT(
        BakeAll().refusals,
        testing::ElementsAre(HasSubstr("toys.templates.yaml:2: the template 'doll' contains itself")));
    const auto load = Assets::LoadAsync<Template>("bubble");
    // Loading must also cope with the reference that leads back to the asset being loaded.
    EXPECT_TRUE(RunUntil([&] { return load.Succeeded(); }));
}

TEST_F(SceneCompilerTest, AFragmentIsCheckedWhereItIsPlacedAndCannotBeLoaded) {
    // The fragment has no object called owner. That name is looked up only in the scene where the
    // fragment is placed, so the fragment alone causes no refusal.
    Put("tag.template.yaml", "{fragment: true, TestToy: {partner: owner}}");
    Put("Room.scene.yaml", "objects: [{name: owner}, {template: tag}]");
    BakeCleanly();
    EXPECT_FALSE(Assets::Exists<Template>("tag"));

    // Here the tag is wanted as an asset to load later rather than as a part to expand, and a
    // fragment is never delivered as one.
    Put("Room.scene.yaml", "objects: [{name: owner, TestToy: {spawns: tag}}]");
    EXPECT_THAT(BakeAll().refusals, testing::ElementsAre(HasSubstr("only a fragment")));
}

TEST_F(SceneCompilerTest, ATableGathersRowsFromOtherFolders) {
    Put("box.table.yaml", "{type: TestToyBox, counts: {ducks: 1}}");
    // Both folders use the bare name icon, and each row file must get the picture from its own
    // folder.
    for (const std::string game : {"bath", "wash"}) {
        Put(game + "/icon.svg", kSquare);
        Put(game + "/box.rows.yaml", "{into: box, pictures: [icon], counts: {" + game + ": 2}}");
    }
    BakeCleanly();
    const auto box = Assets::Load<TestToyBox>("box");
    ASSERT_EQ(box->pictures.size(), 2U);
    // Rows are joined in the order of their folders, bath before wash.
    EXPECT_EQ(box->pictures[1]->key, "wash/icon");
    // The table's ducks and the bath and wash rows make three counts.
    EXPECT_EQ(box->counts.size(), 3U);

    // The table has already counted ducks, and a row may add keys but not replace one.
    Put("bath/box.rows.yaml", "into: box\ncounts: {ducks: 2}");
    Put("wash/box.rows.yaml", "into: bag");
    EXPECT_THAT(BakeAll().refusals,
                testing::ElementsAre(HasSubstr("bath/box.rows.yaml:2: 'ducks' is already given"),
                                     HasSubstr("wash/box.rows.yaml:1: there is no table 'bag'")));
}

// A scene's name held as plain text is checked like a reference. Later passes because it is listed
// and gameplayer_a because it is known as a game, so only the third line is refused.
TEST_F(SceneCompilerTest, ADestinationInPlainTextMustExistOrBeListedAsUnbuilt) {
    Put("unbuilt.yaml", "[Later]");
    Put("box.tables.yaml", R"(a: {type: TestToyBox, sceneName: Later}
b: {type: TestToyBox, sceneName: gameplayer_a}
c: {type: TestToyBox, sceneName: Never})");
    EXPECT_THAT(BakeAll().refusals,
                testing::ElementsAre(HasSubstr("box.tables.yaml:3: there is no scene or game 'Never'")));
}

TEST_F(SceneCompilerTest, WhatIsListedAsUnbuiltIsAbsentWithoutBeingAFault) {
    Put("unbuilt.yaml", "[Later]");
    Put("box.table.yaml", "{type: TestToyBox, toy: Later}");
    BakeCleanly();
    // The reference to an unbuilt thing is left empty instead of stopping the bake.
    EXPECT_FALSE(Assets::Load<TestToyBox>("box")->toy);

    const auto listed = Assets::LoadAsync<SceneData>("Later");
    // A request for a listed name still fails, so callers must handle that, but it is not counted
    // as a fault.
    EXPECT_TRUE(Bundles::MissingBytes({"Later"}).Failed());
    EXPECT_TRUE(RunUntil([&] { return listed.Failed(); }));
    EXPECT_EQ(TakeFaults(), 0);

    const auto unlisted = Assets::LoadAsync<SceneData>("Never");
    EXPECT_TRUE(Bundles::MissingBytes({"Never"}).Failed());
    EXPECT_TRUE(RunUntil([&] { return unlisted.Failed(); }));
    // The load and the question about missing bytes each count as one fault when the name is not
    // listed.
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(SceneCompilerTest, AGameRefusesAtItsLineAListThatItsCodeCannotWorkWith) {
    // A full set of fields that the game accepts. Each case below replaces one of them, so a
    // refusal can only come from that field.
    const std::map<std::string, std::string> fits{
        {"cams", "[spot, spot, spot]"},         {"mibboItemList", "[spot, spot]"}, {"bathItemList", "[spot]"},
        {"mibboFaceMaterials", "[{}, {}, {}]"}, {"bubbleColors", "[coral, sky]"},  {"fxParent", "bursts"}};
    // An empty message marks the case that must pass, which shows that the set above is accepted
    // as it stands.
    const struct {
        std::string field, value, message;
    } mistakes[] = {
        {"bubbleColors", "[coral, sky]", ""},
        {"bubbleColors", "[coral]", "one burst for each of bubbleColors"},
        {"mibboFaceMaterials", "[{}, {}]", "mibboFaceMaterials needs three"},
        {"mibboItemList", "[spot]", "the companion of the toy before it"},
    };
    std::string scene = "objects:\n  - {name: spot}\n  - {name: bursts, children: [{name: a}, {name: b}]}\n";
    for (const auto& [field, value, message] : mistakes) {
        // Each case starts from a fresh copy, so one change doesn't carry over into the next.
        auto fields = fits;
        fields[field] = value;
        scene += "  - {name: game, BathGameManager: {";
        for (const auto& [name, given] : fields) scene += name + ": " + given + ", ";
        scene += "}}\n";
    }
    Put("Bath.scene.yaml", scene);

    const auto refusals = BakeAll().refusals;
    for (int line = 4; const auto& [field, value, message] : mistakes) {
        const auto place = "content/Bath.scene.yaml:" + std::to_string(line++) + ": ";
        const auto checked = AllOf(StartsWith(place), HasSubstr("BathGameManager on Bath/game: "));
        if (message.empty()) {
            // Only refusals by this game at this line are ruled out, since the other cases put
            // their own into the same list.
            EXPECT_THAT(refusals, Not(Contains(checked))) << value;
        } else {
            EXPECT_THAT(refusals, Contains(AllOf(checked, HasSubstr(message)))) << value;
        }
    }
}

}  // namespace
}  // namespace mibbo::bake
