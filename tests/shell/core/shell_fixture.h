/*
 * Lets the shell tests replace single assets and move between scenes. PatchedStore looks among its
 * patches first and falls back to the baked bundles for the rest. ShellTest puts that store in
 * place before it loads the shell's objects, so that they and the rooms come through it. Enter
 * goes straight to a scene, while tests that need the mask, the touch lock or the last room use
 * Transition and then Settle.
 */
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_store.h"
#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_utilities.h"
#include "shell/transition/transition_manager.h"
#include "support/app_test.h"

namespace mibbo::shell {

/// The baked content, with a test's own assets laid over it.
class PatchedStore final : public BundleStore {
public:
    PatchedStore() : BundleStore(Application::RootFolder(), "") {}

    /// Without bytes, the asset exists but cannot be had.
    void Put(const AssetName& asset, std::optional<std::string> bytes) {
        const std::scoped_lock lock(patching);
        patches[asset] = std::move(bytes);
    }

    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view folder) override {
        // A patch is found under its plain name whatever the folder, so it wins over a baked asset
        // in any folder.
        if (Has({std::string(kind), std::string(tail)})) return std::string(tail);
        return BundleStore::Find(kind, tail, folder);
    }

    bool Knows(std::string_view name) override {
        // A name is the kind and the rest with a colon between: "table:LostData" asks for the
        // patch {"table", "LostData"}. Without a colon npos + 1 wraps to 0, and both halves are
        // the whole name.
        const auto colon = name.find(':');
        return Has({std::string(name.substr(0, colon)), std::string(name.substr(colon + 1))}) ||
               BundleStore::Knows(name);
    }

    std::string Read(const AssetName& asset) override {
        // Has takes the lock and gives it back before it is taken again below, since a std::mutex
        // must not be locked twice by one thread. No patch is ever removed, so the entry is still
        // there in between.
        if (!Has(asset)) return BundleStore::Read(asset);
        const std::scoped_lock lock(patching);
        // Put with no bytes ends here: Find and Knows report the asset, and only reading it fails.
        if (!patches[asset]) throw AssetUnavailable("withheld");
        return *patches[asset];
    }

private:
    bool Has(const AssetName& asset) {
        const std::scoped_lock lock(patching);
        // An entry without bytes counts as well, which keeps a withheld asset from falling back to
        // the baked one.
        return patches.contains(asset);
    }

    std::mutex patching;
    std::map<AssetName, std::optional<std::string>> patches;
};

/// The shell's own long-lived objects, among rooms that are empty.
class ShellTest : public AppTest {
protected:
    static constexpr char kKitchen[] = "Kitchen_Space_Scene";
    static constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";

    void SetUp() override {
        AppTest::SetUp();
        // This has to come before the templates below are loaded, or they would be read past the
        // patches.
        SwapAssetStore(store);
        services::AdsManager::Instance()->InitializeAds();
        for (const char* scene : {kKitchen, kLivingRoom, "Hallway_Space_Scene", "Yard_Space_Scene",
                                  "Title_Scene", "BathRoom_Ingame_Brush_Scene"})
            store->Put({"scene", scene}, R"({"name": "scene"})");
        for (const char* key : {"OrvSoundManager", "UIRootCanvas", "TransitionManager"})
            Assets::Load<Template>(key)->Instantiate();
    }

    void TearDown() override {
        // The store stays until the app is down, because its objects may still load from it.
        AppTest::TearDown();
        SwapAssetStore(nullptr);
    }

    /// With no transition.
    static void Enter(const std::string& scene) {
        const SceneLoad load = Scenes::Load(scene);
        // ASSERT leaves only this function, so after a failed load the test itself goes on.
        ASSERT_TRUE(RunUntil([&] { return load.Result().Succeeded(); }));
    }

    static bool Settle() {
        // Both are asked because they end apart: the load can be over while the mask is still
        // opening.
        return RunUntil([] { return !Transition()->IsLoading() && !Transition()->IsMaskShowing(); });
    }

    static Ref<TransitionManager> Transition() { return TransitionManager::Instance(); }

    /// The analytics events of one name since the trace was last taken, as their parameters.
    static std::vector<std::string> TakeEvents(std::string_view name) {
        std::vector<std::string> events;
        // Taking empties the whole trace, so sounds and events of other names are lost here too. A
        // test that needs them has to take them first.
        for (const Json& entry : Trace::Take()) {
            if (entry["kind"].AsString() == "event" && entry["name"].AsString() == name)
                events.push_back(entry["params"].Dump());
        }
        return events;
    }

    static void MakeAnAdDue() {
        RunFor(1);
        // Ads come due by the number of praise popups opened, so that many openings are announced.
        // The number is read from the manager and follows it if it changes.
        for (int game = 0; game < services::AdsManager::interstitialAdTriggerCondition; ++game)
            services::GameEvents::OnPraisePopupOpened().Emit(services::CommonConstant::GameName::Tracing);
    }

    std::shared_ptr<PatchedStore> store = std::make_shared<PatchedStore>();
};

}  // namespace mibbo::shell
