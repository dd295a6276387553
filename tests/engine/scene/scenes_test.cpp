#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> happened;

// Enabling is not noted, so no expected list has an entry for it.
class Witness final : public Component {
    void Note(const char* what) { happened.push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "unfocus"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};
MIBBO_REGISTER(Witness);

/// Has a scene of every name but "Nowhere", with one witness of that name in it.
class WitnessStore final : public AssetStore {
    // The tail becomes the asset's key, which Read then uses as the witness's name. Without a key
    // the load fails.
    std::optional<std::string> Find(std::string_view, std::string_view tail, std::string_view) override {
        return tail == "Nowhere" ? std::nullopt : std::optional<std::string>(tail);
    }
    std::vector<std::string> Keys(std::string_view) override { return {}; }
    bool IsUnbuilt(std::string_view) override { return false; }
    std::vector<AssetName> Dependencies(const AssetName&) override { return {}; }
    std::string Read(const AssetName& asset) override {
        return R"({"name": "", "children": [{"components": [{"type": "Witness"}], "name": ")" + asset.key +
               R"("}]})";
    }
};

/// Starts in the scene "Hall".
class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        // The store must be swapped before the load that reads from it. The step completes that
        // load, and only then is the list emptied of the Hall's own hooks.
        SwapAssetStore(std::make_shared<WitnessStore>());
        Scenes::Load("Hall");
        Step();
        happened.clear();
    }
    ~ScenesTest() override { SwapAssetStore(nullptr); }
};

TEST_F(ScenesTest, TheOldSceneIsGoneBeforeTheNewOneIsCreated) {
    SceneObject& listener = SceneObject::Create("listener");
    // An object left in the Hall would be destroyed with it and could not hear that the Yard was
    // loaded.
    listener.KeepAcrossScenes();
    Scenes::Unloaded().Connect(&listener,
                               [](const std::string& name) { happened.push_back(name + " unloaded"); });
    Scenes::Loaded().Connect(&listener,
                             [](const std::string& name) { happened.push_back(name + " loaded"); });

    const SceneLoad load = Scenes::Load("Yard");
    // Load only asks for the scene. Nothing is torn down or created before the next step.
    EXPECT_THAT(happened, IsEmpty());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(happened, ElementsAre("Hall disable", "Hall destroy", "Hall unloaded", "Yard create",
                                      "Yard loaded", "Yard start"));
}

TEST_F(ScenesTest, AHeldLoadWaitsAtNineTenthsAndAFailedOneChangesNothing) {
    const SceneLoad held = Scenes::Load("Yard");
    held.Hold(true);
    const SceneLoad failing = Scenes::Load("Nowhere");
    failing.Hold(true);
    RunFor(1);
    // A hold does not keep a failure back: it is reported while the load ahead of it still waits.
    EXPECT_TRUE(failing.Result().Failed());
    EXPECT_EQ(TakeFaults(), 1);
    // Only the switch of scenes is left at this point, so the Hall has had no hook called yet.
    EXPECT_EQ(held.Progress(), 0.9f);
    EXPECT_TRUE(Scenes::IsLoading());
    EXPECT_THAT(happened, IsEmpty());

    held.Hold(false);
    Step();
    EXPECT_EQ(held.Progress(), 1);
    EXPECT_EQ(Scenes::CurrentName(), "Yard");
}

TEST_F(ScenesTest, ASceneLoadedBesideComesAndGoesAlone) {
    Scenes::Load("Shed", LoadMode::Beside);
    Step();
    // Loading beside leaves the current scene as it was, and the Hall's witness notes nothing.
    EXPECT_EQ(Scenes::CurrentName(), "Hall");
    // No step follows, so the disable and destroy below must have run within this call.
    Scenes::Unload("Shed");
    EXPECT_THAT(happened, ElementsAre("Shed create", "Shed start", "Shed disable", "Shed destroy"));
}

TEST_F(ScenesTest, ClosingTakesTheFocusAndPausesBeforeItQuits) {
    Application::Close();
    EXPECT_THAT(happened, ElementsAre("Hall unfocus", "Hall pause", "Hall quit"));
}

}  // namespace
}  // namespace mibbo
