/*
 * Checks how a Configuration comes together from the shipped values, the lines of an
 * installation's mibbo.conf and an address handed to Load. The tests write the override file into
 * a temporary folder opened as storage, then load anew, so a changed file counts from the next
 * Load on. They look at the resulting fields, at the log on standard error and at the one case
 * that throws.
 */
#include "platform/configuration.h"

#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"

namespace mibbo::platform {
namespace {

class ConfigurationTest : public EngineTest {
protected:
    // Storage has to be open before Load is called, since mibbo.conf is looked for in this folder.
    void SetUp() override { Storage::Open(root.path); }
    void Override(std::string_view text) const { WriteWholeFile(root.path / "mibbo.conf", text); }

    TemporaryFolder root;
};

TEST_F(ConfigurationTest, AsShippedItUsesTheLocalService) {
    Configuration configuration = Configuration::Load();
    ASSERT_TRUE(configuration.WantsLocalService());
    configuration.UseService("http://127.0.0.1:9");
    EXPECT_EQ(configuration.eventLog, "http://127.0.0.1:9/q.php");
    EXPECT_TRUE(configuration.interstitials);
}

TEST_F(ConfigurationTest, AnInstallationOverridesLinesAndTheOptionOverridesEveryHost) {
    // The carriage returns must not stay in the values, or "off\r" would not switch interstitials
    // off. Spaces round the equals sign may be there or not.
    Override(
        "# mine\r\ninterstitials = off\r\nevent_log=https://log.example/q.php\ncontent_api = "
        "https://films.example\n");
    EXPECT_FALSE(Configuration::Load().interstitials);
    EXPECT_EQ(Configuration::Load().eventLog, "https://log.example/q.php");

    // The address wins over both hosts in the file, and its closing slash goes before a path is
    // added.
    const Configuration forced = Configuration::Load("http://localhost:9/");
    EXPECT_FALSE(forced.WantsLocalService());
    EXPECT_EQ(forced.eventLog, "http://localhost:9/q.php");
    EXPECT_EQ(forced.contentApi, "http://localhost:9");
    EXPECT_EQ(forced.versionFile, "http://localhost:9/app/version");
}

// A family that starts the app from the menu would never see an error, so the app must start.
TEST_F(ConfigurationTest, ALineThatCannotBeReadIsIgnoredWithItsFileAndLineInTheLog) {
    // The explicit length carries a NUL into the last string, which would otherwise end at the
    // "o".
    for (const std::string& line : std::vector<std::string>{
             "evnt_log = {service}", "event_log = http://log.example", "interstitials = no", "service",
             std::string("interstitials = o\0ff", 18)}) {
        Override("\n" + line + "\naccount_kit = off\n");
        testing::internal::CaptureStderr();
        const Configuration configuration = Configuration::Load();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("mibbo.conf:2: ")) << line;
        EXPECT_TRUE(configuration.WantsLocalService() && configuration.interstitials) << line;
        EXPECT_EQ(configuration.eventLog, "{service}/q.php") << line;
        EXPECT_FALSE(configuration.accountKit) << "the line after it counts";
    }
    Override("\xEF\xBB\xBFinterstitials = off\n");
    EXPECT_FALSE(Configuration::Load().interstitials) << "a byte-order mark is skipped";

    Override("");
    // Unlike a bad line in the file, a bad address handed to Load is an error for the caller.
    // Plain http is taken for localhost above, but not for this other host.
    EXPECT_THROW(Configuration::Load("http://service.example"), DataError);
}

}  // namespace
}  // namespace mibbo::platform
