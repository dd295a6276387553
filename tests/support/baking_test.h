#pragma once

#include <gmock/gmock.h>

#include "bake/bake.h"
#include "bake/files.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundles.h"
#include "support/engine_test.h"

namespace mibbo::bake {

/// A small content folder of the test's own. After `BakeAll`, `Assets` reads what was baked.
class BakingTest : public EngineTest {
protected:
    BakingTest() { Put("palette.yaml", "{coral: '#f2685f', sky: '#4aa8f0', white: '#ffffff'}"); }
    ~BakingTest() override { SwapAssetStore(nullptr); }

    void Put(const std::string& path, std::string_view text) const { WriteOutputFile(content / path, text); }

    BakeReport BakeAll(bool draft = false) const {
        auto report = Bake({.content = content, .out = out, .draft = draft});
        Bundles::UseInstalled(out);
        return report;
    }

    /// Fails the test unless nothing is refused. Gives the number of jobs that ran.
    std::size_t BakeCleanly() const {
        const auto report = BakeAll();
        EXPECT_THAT(report.refusals, testing::IsEmpty());
        return report.jobsRun;
    }

    TemporaryFolder project;
    std::filesystem::path content = project.path / "content";
    std::filesystem::path out = project.path / "build";
};

}  // namespace mibbo::bake
