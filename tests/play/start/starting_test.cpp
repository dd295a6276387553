/*
 * Checks how the program behaves at startup: one test starts it on a damaged configuration and
 * plays on, the other runs the driver through the shell and reads why it refused. A run that is
 * meant to fail cannot be played, so Refusal judges it by its error text and exit status.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Starting : public Playthrough {
protected:
    /// What the program says when it will not start, and its exit status.
    std::pair<std::string, int> Refusal(const std::string& options) {
        const fs::path said = folder.path / "said";
        const std::string command = (Application::RootFolder() / "bin/mibbo-drive").string() + ' ' + options +
                                    " </dev/null >/dev/null 2>" + said.string();
        // std::system returns a wait status, not the exit code, hence WEXITSTATUS below.
        const int status = std::system(command.c_str());
        return {ReadWholeFile(said).value_or(""), WEXITSTATUS(status)};
    }
};

TEST_F(Starting, AConfigurationWithLinesThatCannotBeReadStartsOnTheRest) {
    using namespace std::string_literals;
    // The s suffix keeps the two zero bytes; a plain literal would end at the first.
    WriteWholeFile(
        folder.path / "mibbo.conf",
        "\xEF\xBB\xBFinterstitials = off\ncolour = teal\naccount_kit\nservice = ftp://example.org\n"
        "event_log = \0\0\n"s);
    Start({"--scene", "Title_Scene"});
    Do("until scene Title_Scene\n until idle");
}

TEST_F(Starting, AnEmptyDataFolderOrALockThatIsAFolderIsRefusedByName) {
    const auto [empty, emptyStatus] = Refusal("--data-dir ''");
    EXPECT_THAT(empty, HasSubstr("--data-dir"));
    EXPECT_NE(emptyStatus, 0);

    fs::create_directories(folder.path / "home/lock");
    const auto [lock, lockStatus] = Refusal("--data-dir " + (folder.path / "home").string());
    EXPECT_THAT(lock, HasSubstr("lock is a folder"));
    EXPECT_NE(lockStatus, 0);
}

}  // namespace
}  // namespace mibbo
