#pragma once

#include <optional>

#include "app/app.h"
#include "drive/hand.h"
#include "drive/targets.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

namespace mibbo {

/// For testing classes directly: the engine with a fresh data folder, the local service and all baked
/// content, but no scene. Whole journeys belong in a Playthrough.
class AppTest : public EngineTest {
protected:
    void SetUp() override { Launch(); }

    void TearDown() override {
        app.reset();
        EngineTest::TearDown();
    }

    /// Closes the app if it runs, and opens it again on the same data folder, with `options`.
    void Launch() {
        app.reset();
        options.dataDir = folder.path;
        app.emplace(options);
        if (!offersLoginGift) StoredSettings::SetString("LoginRewardTimerKey", "2999-01-01");
        Jobs::SetPatience(std::chrono::seconds(30));
        StartTracing();
    }

    /// A real touch on an object, by name or path tail.
    void Tap(const std::string& target) { hand.Tap(drive::PointToTouch(target)); }

    TemporaryFolder folder;
    /// Otherwise a claim dated in the future keeps the gift's panel from covering the first room.
    bool offersLoginGift = false;
    app::Options options{.locale = "en_US", .seed = 1, .now = "2027-03-10T10:00:00"};
    std::optional<app::App> app;
    drive::Hand hand;
};

}  // namespace mibbo
