#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace mibbo {

/// An empty folder that lasts as long as this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "mibbo-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

/// A fresh engine for each test. The test fails if it leaves faults that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Random::SeedAll(1);
        Faults::ResetCount();
        Jobs::SetPatience(std::chrono::seconds(30));
    }

    void TearDown() override {
        Frame::Shutdown();
        EXPECT_EQ(TakeFaults(), 0);
    }

    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) Frame::Step();
    }

    static void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    /// False if it still does not hold after that much game time.
    static bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30) {
        for (int frame = 0; frame < limitSeconds * 60 && !condition(); ++frame) Step();
        return condition();
    }

    /// Turns the trace on, dropping what an earlier test in this program left in it.
    static void StartTracing() {
        Trace::Start();
        Trace::Take();
    }

    /// The names of the trace entries of one kind since the last call. Entries of other kinds are dropped.
    static std::vector<std::string> TakeTraced(std::string_view kind) {
        std::vector<std::string> names;
        for (const Json& entry : Trace::Take()) {
            if (entry["kind"].AsString() == kind) names.push_back(entry["name"].AsString());
        }
        return names;
    }

    static int TakeFaults() {
        const int count = Faults::Count();
        Faults::ResetCount();
        return count;
    }

    /// Builds an object from its baked form (see object_builder.h) and puts it in the scene.
    static SceneObject& Place(std::string_view json) {
        FieldReader reader;
        return ObjectBuilder::Place(ObjectBuilder::Build(Json::Parse(json), reader), nullptr);
    }
};

}  // namespace mibbo
