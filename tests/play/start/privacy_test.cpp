/*
 * Checks that the files the app leaves in its data folder cannot be read by another user. After a
 * short play the test lists them and has OthersCanRead try each one in a forked child that has
 * become nobody.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;

/// Whether another user on the machine could read the file, tried as `nobody`.
bool OthersCanRead(const fs::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since the right to change it is lost with the user id. Code 2
        // marks a failed switch, apart from 0 for readable and 1 for refused.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        const int descriptor = open(file.c_str(), O_RDONLY);
        _exit(descriptor >= 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "cannot act as another user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Privacy : public Playthrough {};

TEST_F(Privacy, NothingInTheDataFolderIsReadableByOtherUsers) {
    // As a home folder usually is.
    fs::permissions(folder.path, fs::perms(0755));
    Start({"--scene", "LivingRoom_Space_Scene", "--pref", "EndedLoginRewardKey=1"});
    Do("until idle\n tap pr_livingroom_sofa\n wait 2\n pause");
    Quit();

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    const auto record = [&](const char* name) {
        return std::ranges::any_of(files, [&](const fs::path& file) { return file.filename() == name; });
    };
    // Both records must exist, as an empty folder would pass the loop below unnoticed.
    ASSERT_TRUE(record("analytics.jsonl") && record("settings.jsonl"));
    for (const fs::path& file : files) EXPECT_FALSE(OthersCanRead(file)) << file;
}

}  // namespace
}  // namespace mibbo
