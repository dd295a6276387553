/*
 * Checks the life of scene objects and their components: the order of hooks, routines, faults,
 * references, content errors, poses and unloading. Recorder components write each hook to one
 * shared list, and a test takes that list after each stage to compare it with the expected order.
 * Many of the objects are built from JSON, so the field descriptions of Recorder and Stop are
 * exercised as well.
 */
#include <gmock/gmock.h>

#include "engine/scene/event.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

// Leaves the list empty, so the next expectation sees just what happened since this one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

enum class Mood { Calm, InLove };
MIBBO_ENUM(Mood, Calm, InLove);

// A described struct inside a list, there to show that references are resolved and cloned at that
// depth too.
struct Stop {
    static void Describe(Fields<Stop>& fields) { fields("place", &Stop::place); }
    Ref<SceneObject> place;
};

class Recorder : public Component {
public:
    static void Describe(Fields<Recorder>& fields) {
        // The name in content is a C++ keyword, so the member has to be called something else.
        fields("friend", &Recorder::companion);
        fields("mood", &Recorder::mood);
        fields("stops", &Recorder::stops);
        fields("onPoke", &Recorder::onPoke);
        // Lets an event in content name this method as "Recorder.Say" and pass it a text.
        fields.Call("Say", &Recorder::Say);
    }

    void Say(const std::string& what) { calls.push_back(Object().Name() + "." + what); }

    // Has no end of its own, so a handle that stops running shows that something stopped it from
    // outside.
    Routine Count() {
        for (;;) {
            Say("count");
            co_await NextFrame{};
        }
    }

    Ref<Recorder> companion;
    Mood mood = Mood::Calm;
    std::vector<Stop> stops;
    Event<> onPoke;

private:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};
MIBBO_REGISTER(Recorder);

// The test leaves companion unset, so the arrow throws on every update and Say is not reached.
class Thrower final : public Recorder {
    void OnUpdate() override { companion->Say("unreachable"); }
};
MIBBO_REGISTER(Thrower);

class SceneObjectTest : public EngineTest {
protected:
    // The list is global and outlives a test, so entries from an earlier one must go first.
    SceneObjectTest() { calls.clear(); }
};

TEST_F(SceneObjectTest, HooksRunInOrder) {
    SceneObject& a = Place(R"({"name": "a", "components": [{"type": "Recorder"}], "children": [
        {"name": "off", "components": [{"type": "Recorder", "enabled": false}]},
        {"name": "hidden", "active": false, "components": [{"type": "Recorder"}]}]})");
    // Every create comes before the first enable. The disabled component is created but not
    // enabled, and the one on the inactive object is not even created.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "off.create", "a.enable"));
    Step(2);
    // Two steps, but a component starts just once. Switching the object off and on below brings no
    // second start either.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start"));
    a.SetActive(false);
    a.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "a.enable"));

    const Ref<Recorder> recorder = a.Get<Recorder>();
    a.Destroy();
    // Destroy waits for the step, so the reference still holds until then.
    EXPECT_TRUE(recorder);
    Step();
    // "off" was not enabled and so gets no disable. "hidden" was not created and so gets no
    // destroy.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "a.destroy", "off.destroy"));
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->Say("boo"), AbsentReference);
}

TEST_F(SceneObjectTest, DeactivatingStopsRoutinesButDisablingDoesNot) {
    auto& recorder = SceneObject::Create("a").Add<Recorder>();
    const RoutineHandle counting = recorder.StartRoutine(recorder.Count());
    recorder.SetEnabled(false);
    EXPECT_TRUE(counting.IsRunning());
    recorder.Object().SetActive(false);
    EXPECT_FALSE(counting.IsRunning());
    // On an inactive object a routine is refused at once: the handle comes back already stopped.
    EXPECT_FALSE(recorder.StartRoutine(recorder.Count()).IsRunning());
}

TEST_F(SceneObjectTest, AnExceptionEndsOnlyItsHookAndIsReportedWithItsPath) {
    StartTracing();
    Place(R"({"name": "a", "components": [{"type": "Thrower", "fields": {"mood": "in-love"}}]})");
    SceneObject& b = SceneObject::Create("b", Scenes::Find("a").Get());
    b.Add<Recorder>();
    Step(2);
    // One fault for each step: the first exception does not keep the Thrower from being updated
    // again.
    EXPECT_EQ(TakeFaults(), 2);
    // Content spells the enumerator InLove as "in-love".
    EXPECT_EQ(Scenes::Find<Thrower>()->mood, Mood::InLove);

    Signal<> poked;
    poked.Connect(b.Get<Recorder>().Get(), [] { throw std::runtime_error("no"); });
    poked.Connect(&b, [] { throw std::runtime_error("no"); });
    // Connected after the two that throw, so hearing it proves that the signal goes on to later
    // listeners.
    poked.Connect(&b, [] { calls.push_back("heard"); });
    poked.Emit();
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_THAT(TakeCalls(), testing::Contains("heard"));
    EXPECT_THAT(TakeTraced("fault"), testing::IsSupersetOf({HasSubstr("Thrower on a: "),
                                                            HasSubstr("a listener on Recorder on a/b: no"),
                                                            HasSubstr("a listener on a/b: no")}));
}

TEST_F(SceneObjectTest, ReferencesFindTheNearestAndFollowAClone) {
    // Two objects are called "ear". The bear's references must find its own child, not the ear
    // beside it, while "lamp" is found outside the bear and "." is the bear itself.
    SceneObject& room = Place(R"({"name": "room", "children": [
        {"name": "lamp"}, {"name": "ear", "components": [{"type": "Recorder"}]},
        {"name": "bear", "children": [{"name": "ear", "components": [{"type": "Recorder"}]}],
         "components": [{"type": "Recorder", "fields": {
             "friend": "ear", "stops": [{"place": "lamp"}, {"place": "."}],
             "onPoke": [{"call": "Recorder.Say", "on": "ear", "with": "ouch"},
                        {"call": "SetActive", "on": "ear", "with": false}]}}]}]})");
    SceneObject& clone = room.FindChild("bear")->Clone();
    const Ref<Recorder> recorder = clone.Get<Recorder>();
    // A reference to something inside the cloned part moves to the copy. One that points outside
    // it, like the lamp below, keeps its target.
    EXPECT_EQ(recorder->companion->Object().Path(), "bear(Clone)/ear");
    EXPECT_EQ(recorder->stops.at(0).place->Path(), "room/lamp");
    EXPECT_EQ(recorder->stops.at(1).place, &clone);

    // Drops the hooks that ran while the room was built and cloned.
    TakeCalls();
    recorder->onPoke.Emit();
    // The calls run in the order in which content lists them: the ear speaks before it is switched
    // off. It is the clone's ear, so the original's stays active.
    EXPECT_THAT(TakeCalls(), ElementsAre("ear.ouch", "ear.disable"));
    EXPECT_TRUE(room.FindChild("bear/ear")->IsActive());
}

TEST_F(SceneObjectTest, MistakesInContentAreRefusedOneByOne) {
    struct Collector final : FieldReader {
        // Collects the error and returns, which lets the builder go on to the next mistake.
        void Refuse(const DataError& error) override { errors.emplace_back(error.what()); }
        std::vector<std::string> errors;
    } reader;
    ObjectBuilder::Build(Json::Parse(R"({"name": "a", "components": [{"type": "Nope"}, {"type": "Recorder",
        "fields": {"colour": 1, "friend": "nobody", "mood": "cross", "onPoke": "Recorder.Shout"}}]})"),
                         reader);
    EXPECT_THAT(reader.errors, ElementsAre(HasSubstr("Nope"), HasSubstr("colour"), HasSubstr("nobody"),
                                           HasSubstr("cross"), HasSubstr("Shout")));
}

TEST_F(SceneObjectTest, PosesComposeAndSurviveAChangeOfParent) {
    SceneObject& parent = Place(R"({"name": "p", "at": [1, 0, 0], "turn": [0, 90, 0], "scale": 2,
                                    "children": [{"name": "c", "at": [0, 0, 1]}]})");
    SceneObject& child = parent.Child(0);
    // The turn of 90 degrees takes the child's z axis to x, and the scale doubles it: 1 + 2 * 1 =
    // 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    parent.SetLocalPosition({1, 5, 0});
    child.SetParent(nullptr);
    // Leaving the parent keeps the world pose, so the old world position, turn and scale become
    // the local ones.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    child.SetEuler({20, 250, 310});
    // Angles come back between 0 and 360, so 250 must not return as -110.
    EXPECT_LT(glm::distance(child.Euler(), Vec3(20, 250, 310)), 1e-3f);
}

TEST_F(SceneObjectTest, UnloadingSparesWhatIsKept) {
    Scenes::Create("Side");
    // New objects go into the current scene, so both of those below belong to "Side" at first.
    Scenes::SetCurrent("Side");
    const Ref<SceneObject> passing = SceneObject::Create("passing");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Unload("Side");
    EXPECT_FALSE(passing);
    EXPECT_EQ(Scenes::Find("kept"), kept);
}

}  // namespace
}  // namespace mibbo
