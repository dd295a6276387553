/*
 * Fetches the preload bundle from the configured delivery site into a cache under the test's own
 * folder, and follows the missing byte count from above zero down to nothing before loading a
 * model.
 */
#include "engine/assets/assets.h"
#include "engine/assets/bundles.h"
#include "engine/assets/model.h"
#include "platform/configuration.h"
#include "support/app_test.h"

namespace mibbo {
namespace {

using ContentDownloadTest = AppTest;

TEST_F(ContentDownloadTest, TheLocalServiceDeliversWhatTheBakerPacked) {
    Bundles::UseCache({.cacheFolder = folder.path / "bundles",
                       .siteUrl = platform::Configuration::Current().contentDelivery});
    // Asks anew at each call, so the second answer reflects the finished download.
    const auto missingBytes = [] {
        const auto missing = Bundles::MissingBytes({"preload"});
        RunUntil([&] { return missing.IsDone(); });
        return missing.Value();
    };
    EXPECT_GT(missingBytes(), 0);

    const auto download = Bundles::Download({"preload"});
    ASSERT_TRUE(RunUntil([&] { return download.Succeeded(); })) << download.Error();
    EXPECT_EQ(missingBytes(), 0);
    EXPECT_TRUE(Assets::Load<Model>("cast/cat"));
}

}  // namespace
}  // namespace mibbo
