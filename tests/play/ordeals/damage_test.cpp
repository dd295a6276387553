/*
 * Puts the app on damaged data or a troubled disk and checks that it still plays and loses no more
 * than what was harmed. LivedIn first plays a full data folder into being and notes its prizes and
 * settings; each case then copies that folder to the one the app uses, does its harm and starts
 * the app. Damaged harms files or single settings in turns, while Disk makes writing fail. The
 * harm must be done while the app is not running, except for the limit on writes, which is put on
 * the running process.
 */
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <random>

#include "engine/storage/files.h"
#include "play/ordeals/ordeal.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;

// The four ways to spoil a value. Each of the two overloads below turns them into something that
// fits a text or a setting.
enum class Harm { Emptied, CutShort, Noise, WrongType };

// Harms the content of a file or the text of a setting. CutShort keeps the first half, so 9
// characters become 4. WrongType stays readable JSON but swaps the outer shape: what starts with a
// bracket becomes an object, and anything else an array.
std::string Harmed(const std::string& text, Harm harm) {
    switch (harm) {
        case Harm::Emptied: return "";
        case Harm::CutShort: return text.substr(0, text.size() / 2);
        case Harm::WrongType: return text.starts_with('[') ? R"({"a":1})" : R"([1,"a",null,{}])";
        case Harm::Noise: break;
    }
    // Of the same length, so that no size gives it away.
    std::string noise(text.size(), 0);
    // Seeded with the length, so the same text gets the same noise in each run and a failure can
    // be repeated.
    std::ranges::generate(noise, std::mt19937(text.size()));
    return noise;
}

// A string stays a string, with its content harmed, except that WrongType makes it a number.
// Anything else becomes 0, the least or the greatest int, or the string "seven", so that code
// which counts with it meets the ends of the range.
Json Harmed(const Json& setting, Harm harm) {
    if (setting.IsString()) return harm == Harm::WrongType ? Json(7) : Json(Harmed(setting.AsString(), harm));
    switch (harm) {
        case Harm::Emptied: return 0;
        case Harm::CutShort: return std::numeric_limits<int>::min();
        case Harm::Noise: return std::numeric_limits<int>::max();
        case Harm::WrongType: break;
    }
    return "seven";
}

/// A data folder that has seen a first start, a gift, an egg, a new outfit and a parent signing up.
class LivedIn : public Ordeal {
protected:
    // Plays in the original folder, not in the one that the tests harm. Each start goes on with
    // what the one before it stored, so the steps build on one another, and the prizes and
    // settings are read only after the last.
    void SetUp() override {
        Start({"--data-dir", original.path});
        ExpectToGetHomeAndWalk();
        Do("until idle\ntap btn_settings\nuntil active txt_digits");
        PassGate();
        Do("tap language_dropdown\ntap \"Item 0\"\nwait 0.2\ntap btn_signup\nwait 0.4\ntype mum@example.org\n"
           "key tab\ntype honey-oats\nkey tab\ntype honey-oats\nkey return\nuntil active btn_myinfo 600");
        Start({"--data-dir", original.path, "--game", "EggGameData"});
        Do("net off\nuntil idle");
        // The seventh tap opens the egg, and its prize comes with the sound awaited next.
        for (int tap = 0; tap < 7; ++tap) Do("tap Canvas/egg");
        Do("until sound item_space\nuntil idle\nnet on\nmonkey 30");
        Start({"--data-dir", original.path, "--scene", kDressingRoom});
        Do("until idle\nwait 1\ntap bee_set\ntap btn_save\nuntil active Finale\npause");
        prizes = Prizes();
        // With no prizes to lose, the later comparisons would hold whatever happened.
        ASSERT_GE(prizes.size(), 2u);
        settings = Do("prefs")["prefs"];
        Quit();
    }

    // Quits first, so that the app cannot write into the folder during the copy. The entries are
    // gathered before any is removed, since removing while iterating may or may not show in the
    // iterator. The folder itself stays, because in the Disk tests it is a mount point.
    void RestoreFolder() {
        Quit();
        for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder.path), {}))
            fs::remove_all(entry);
        fs::copy(original.path, folder.path, fs::copy_options::recursive);
    }

    // A later day may add a gift, so more prizes than before are fine, but none may be missing.
    void ExpectPrizesAndOutfit() {
        EXPECT_THAT(Prizes(), testing::IsSupersetOf(prizes));
        EXPECT_TRUE(IsActive("worn_bee_set"));
    }

    TemporaryFolder original;
    std::set<std::string> prizes;
    Json settings;
};

class Damaged : public LivedIn, public testing::WithParamInterface<Harm> {
protected:
    /// The soak takes each item in turn, but for the bundles, which are alike. The short form takes those
    /// that hold what a child has made or won, and then all the others.
    static std::vector<std::vector<std::string>> InTurns(const std::vector<std::string>& items) {
        std::map<std::string, std::vector<std::string>> groups;
        for (const std::string& item : items) {
            // All zip files share one group, so even the soak harms them together in a single
            // turn. Any other item is a group of its own there.
            const std::string alone = item.ends_with(".zip") ? "bundles" : item;
            groups[IsSoak() ? alone : IsPrecious(item) ? "precious" : "other"].push_back(item);
        }
        std::vector<std::vector<std::string>> turns;
        for (auto& [name, group] : groups) turns.push_back(std::move(group));
        RecordProperty("turns", static_cast<int>(turns.size()));
        return turns;
    }

    // Serves both tests, so it knows two keys of settings and the file that holds the settings.
    static bool IsPrecious(const std::string& item) {
        return item == "PP_LOCAL_DATA" || item == "PlayerCostume" || item == "data/settings.jsonl";
    }

    // Starts on a later day with the items already harmed. Each check is excused only if the item
    // that holds its value is among them; so with PlayerCostume harmed, the prizes must still all
    // be there.
    void ExpectToLoseOnly(const std::vector<std::string>& items) {
        SCOPED_TRACE(testing::PrintToString(items));
        Start({"--now", "2027-03-11T10:00:00"});
        ExpectToGetHomeAndWalk();
        const auto lost = [&](const char* item) { return std::ranges::count(items, item) > 0; };
        // If the whole settings file was harmed, nothing stored in it can be asked for, and the
        // app only has to start and play.
        if (!lost("data/settings.jsonl")) {
            // std::ranges::includes needs both ranges sorted, which the sets are.
            EXPECT_TRUE(lost("PP_LOCAL_DATA") || std::ranges::includes(Prizes(), prizes));
            EXPECT_TRUE(lost("PlayerCostume") || IsActive("worn_bee_set"));
            EXPECT_TRUE(lost("contentsLanguage") || Pref("contentsLanguage") == settings["contentsLanguage"]);
        }
        Do("tap btn_missions\nwait 1\nmonkey 3");
        Quit();
    }
};

TEST_P(Damaged, AFileCostsOnlyItself) {
    std::vector<std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(original.path)) {
        // Relative paths name the same file in the original folder and in its copy.
        if (file.is_regular_file()) files.push_back(file.path().lexically_relative(original.path));
    }
    for (const auto& turn : InTurns(files)) {
        RestoreFolder();
        for (const std::string& file : turn)
            WriteWholeFile(folder.path / file, Harmed(*ReadWholeFile(folder.path / file), GetParam()));
        ExpectToLoseOnly(turn);
    }
}

TEST_P(Damaged, ASettingCostsOnlyItself) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : settings.Members()) keys.push_back(key);
    for (const auto& turn : InTurns(keys)) {
        RestoreFolder();
        std::string lines;
        for (const auto& [key, value] : settings.Members()) {
            const bool isHarmed = std::ranges::count(turn, key) > 0;
            // Writes all the settings anew, one array to a line as the app stores them, with only
            // this turn's values changed.
            lines += Json(Json::Array{key, isHarmed ? Harmed(value, GetParam()) : value}).Dump() + '\n';
        }
        WriteWholeFile(folder.path / "data/settings.jsonl", lines);
        ExpectToLoseOnly(turn);
    }
}

INSTANTIATE_TEST_SUITE_P(Harms, Damaged,
                         testing::Values(Harm::Emptied, Harm::CutShort, Harm::Noise, Harm::WrongType));

enum class Trouble { RefusesWrites, Full, ReadOnly };

class Disk : public LivedIn, public testing::WithParamInterface<Trouble> {
protected:
    // The folder may still be in use, so the mount is detached and does not have to be idle. This
    // runs before the base class removes the folder. Where nothing was mounted the call fails, and
    // that is ignored.
    ~Disk() override { umount2(folder.path.c_str(), MNT_DETACH); }

    // The order counts: the mount comes before the copy, which would otherwise be hidden beneath
    // it, and the disk is made full or read-only only after the copy is on it.
    void StartOnTroubledDisk() {
        const char* path = folder.path.c_str();
        if (GetParam() != Trouble::RefusesWrites) {
            ASSERT_EQ(mount("disk", path, "tmpfs", 0, nullptr), 0) << "bench/soak gives the right to mount";
        }
        RestoreFolder();
        if (GetParam() == Trouble::Full) {
            struct statvfs disk;
            statvfs(path, &disk);
            // The size is set to the blocks in use. With 1000 blocks of which 900 are free, it
            // becomes 100, and no free block is left.
            const std::string size = fmt::format("nr_blocks={}", disk.f_blocks - disk.f_bfree);
            ASSERT_EQ(mount(nullptr, path, nullptr, MS_REMOUNT, size.c_str()), 0);
        } else if (GetParam() == Trouble::ReadOnly) {
            ASSERT_EQ(mount(nullptr, path, nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }
        // A write beyond the size limit raises SIGXFSZ, which by default ends the process. An
        // ignored signal stays ignored in a started program, so the app sees a failed write
        // instead. The test's own handling is put back at once.
        const auto handler = signal(SIGXFSZ, SIG_IGN);
        Start({"--now", "2027-03-11T10:00:00"});
        signal(SIGXFSZ, handler);
        if (GetParam() == Trouble::RefusesWrites) {
            // A limit of zero bytes, set once the app has started, so that its files can no longer
            // grow while it plays.
            const rlimit nothing{};
            ASSERT_EQ(prlimit(Process(), RLIMIT_FSIZE, &nothing, nullptr), 0);
        }
    }
};

TEST_P(Disk, PlayGoesOnAndWhatWasStoredStays) {
    ASSERT_NO_FATAL_FAILURE(StartOnTroubledDisk());
    ExpectToGetHomeAndWalk();
    ExpectPrizesAndOutfit();
    EXPECT_EQ(Prizes(), prizes) << "the day's gift cannot be stored, so it is not shown as won";
    Do("until idle\ntap btn_tablet\nwait 1\ntap btn_video\nuntil active SeriesItem_1");
    Do(IsSoak() ? "monkey 300" : "monkey 20");
    ExpectToGetHomeAndWalk();

    Start({"--scene", kLivingRoom});
    Do("until idle\nwait 1");
    ExpectPrizesAndOutfit();
}

// Mounting needs a right that only the soak is given, so the short form uses the limit on the
// process instead.
INSTANTIATE_TEST_SUITE_P(Troubles, Disk,
                         testing::ValuesIn(IsSoak() ? std::vector{Trouble::Full, Trouble::ReadOnly}
                                                    : std::vector{Trouble::RefusesWrites}));

}  // namespace
}  // namespace mibbo
