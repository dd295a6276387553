#include "platform/configuration.h"

#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "support/engine_test.h"

namespace mibbo::platform {
namespace {

class ConfigurationTest : public EngineTest {
protected:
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
    Override(
        "# mine\r\ninterstitials = off\r\nevent_log=https://log.example/q.php\ncontent_api = "
        "https://films.example\n");
    EXPECT_FALSE(Configuration::Load().interstitials);
    EXPECT_EQ(Configuration::Load().eventLog, "https://log.example/q.php");

    const Configuration forced = Configuration::Load("http://localhost:9/");
    EXPECT_FALSE(forced.WantsLocalService());
    EXPECT_EQ(forced.eventLog, "http://localhost:9/q.php");
    EXPECT_EQ(forced.contentApi, "http://localhost:9");
    EXPECT_EQ(forced.versionFile, "http://localhost:9/app/version");
}

TEST_F(ConfigurationTest, RefusesMistakesWithFileAndLine) {
    for (const std::string line :
         {"evnt_log = {service}", "event_log = http://log.example", "interstitials = no", "service"}) {
        Override("\n" + line);
        EXPECT_THAT([] { Configuration::Load(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("mibbo.conf:2: ")))
            << line;
    }
    Override("");
    EXPECT_THROW(Configuration::Load("http://service.example"), DataError);
}

}  // namespace
}  // namespace mibbo::platform
