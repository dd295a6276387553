/*
 * Checks that files and settings survive kills, full disks, damage and a second instance. Each
 * test opens Storage in a temporary folder of its own, harms a write or a file, and then reads the
 * disk directly or restarts to see what a new start finds. Restart plays the end of one run and
 * the beginning of the next. FullDisk makes writes fail for real, through the process's own limit
 * on file size.
 */
#include "engine/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can grow past a few bytes.
class FullDisk final {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{8, usual.rlim_max};
        // Passing the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
        // the write fail with an error instead. Only the soft limit is lowered, so the destructor
        // may raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class StorageTest : public EngineTest {
protected:
    void SetUp() override { Storage::Open(root); }

    void Restart() {
        // Shutting down also saves settings that are still only in memory, which the test of the
        // full disk relies on.
        Frame::Shutdown();
        Storage::Open(root);
    }
    auto FileCount() const { return std::distance(fs::directory_iterator(root / "data"), {}); }

    // Must stay first: the paths below are initialised from it, in the order of declaration.
    TemporaryFolder temporary;
    std::filesystem::path root = temporary.path;
    fs::path drawing = root / "data/drawing";
    fs::path settings = root / "data/settings.jsonl";
};

TEST_F(StorageTest, AKillInMidWriteLeavesTheOldFileAndTheNextStartTidies) {
    WriteWholeFile(drawing, "old");
    const auto dieWhileWriting = [&] {
        WholeFileWriter writer(drawing);
        writer.Append("half of the n");
        std::raise(SIGKILL);
    };
    // The statement runs in a child process, so the kill spares the test itself. No destructor
    // runs there, which leaves the half-written file behind.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadWholeFile(drawing), "old");
    // The old drawing and the unfinished file beside it. The restart removes the latter.
    EXPECT_EQ(FileCount(), 2);
    Restart();
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldSettingsAndALaterSaveMakesUpForIt) {
    StoredSettings::SetInt("eggs", 1);
    ASSERT_TRUE(StoredSettings::Save());
    const auto before = ReadWholeFile(settings);

    StoredSettings::SetInt("eggs", 2);
    // The temporary FullDisk lives to the end of the full expression, so the save runs under the
    // limit and the limit is lifted right after.
    const bool saved = (FullDisk(), StoredSettings::Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadWholeFile(settings), before);
    EXPECT_EQ(FileCount(), 1);

    Restart();
    // The failed save kept 2 in memory, and the shutdown within Restart stored it.
    EXPECT_EQ(StoredSettings::GetInt("eggs"), 2);
}

// A prize and the day it was won: a kill between two writes would offer it again, and a refused write
// must leave nothing in memory that the next start would not find.
TEST_F(StorageTest, AChangeIsStoredInOneWriteOrUndoneWhole) {
    StoredSettings::SetInt("eggs", 1);
    ASSERT_TRUE(StoredSettings::Save());
    const auto before = ReadWholeFile(settings);
    {
        StoredSettings::Change change;
        StoredSettings::SetInt("eggs", 2);
        StoredSettings::SetString("won", "kite");
        StoredSettings::Save();
        EXPECT_EQ(ReadWholeFile(settings), before) << "a save within it waits for it";
        {
            StoredSettings::Change within;
            StoredSettings::SetString("day", "3");
            // Committing an inner change succeeds but writes nothing. Its values go to disk, or
            // are undone, with the outer one.
            EXPECT_TRUE(within.Commit());
        }
        EXPECT_EQ(ReadWholeFile(settings), before);
        const bool stored = (FullDisk(), change.Commit());
        EXPECT_FALSE(stored);
    }
    // The refused commit takes back all three values, including the day that the inner change had
    // committed.
    EXPECT_EQ(StoredSettings::GetInt("eggs"), 1);
    EXPECT_FALSE(StoredSettings::HasKey("won") || StoredSettings::HasKey("day"));
    EXPECT_EQ(ReadWholeFile(settings), before);

    {
        // Never committed, so the end of the block restores the eggs to 1.
        StoredSettings::Change abandoned;
        StoredSettings::SetInt("eggs", 5);
    }
    EXPECT_EQ(StoredSettings::GetInt("eggs"), 1);

    StoredSettings::Change change;
    StoredSettings::SetInt("eggs", 3);
    StoredSettings::SetString("won", "kite");
    EXPECT_TRUE(change.Commit());
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("eggs"), 3);
    EXPECT_EQ(StoredSettings::GetString("won"), "kite");
}

TEST_F(StorageTest, SettingsKeepTheirTypesAndAreSavedOnPause) {
    StoredSettings::SetInt("int", 3);
    StoredSettings::SetFloat("float", 3);
    StoredSettings::SetFloat("third", 1.f / 3);
    // The file holds one entry to a line, so line breaks in a key or a text must not split it.
    StoredSettings::SetString("two\nlines", "3\n\"곰\"");
    Application::SetPaused(true);
    EXPECT_TRUE(fs::exists(settings));
    Application::SetPaused(false);

    Restart();
    EXPECT_EQ(StoredSettings::GetInt("int"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("float"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("third"), 1.f / 3);
    EXPECT_EQ(StoredSettings::GetString("two\nlines"), "3\n\"곰\"");
    // A value read as another type gives the caller's default and is not converted, even where 3
    // would fit.
    EXPECT_EQ(StoredSettings::GetInt("float", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("int", "none"), "none");
}

TEST_F(StorageTest, ADamagedEntryLosesOnlyItself) {
    const std::string damaged =
        "[\"a\",1]\n[\"b\",\xff\xfe\n[\"c\",{}]\n[\"d\",99999999999]\n[\"e\",\"kept\"]\n[\"f\",";
    WriteWholeFile(settings, damaged);
    Restart();
    EXPECT_EQ(StoredSettings::List().Dump(), R"({"a":1,"e":"kept"})");
    // The whole damaged file is kept under another name, byte for byte, while the good entries
    // live on.
    EXPECT_EQ(ReadWholeFile(root / "data/settings.jsonl.damaged"), damaged);
    Restart();
    EXPECT_EQ(StoredSettings::List().Size(), 2u);
}

TEST_F(StorageTest, StoresNumbersAndTextsButAWholeNumberOnlyWithinAnInt) {
    const std::pair<const char*, bool> values[] = {
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"3e9", true},
        {"\"\"", true},       {"true", false},       {"null", false},       {"[1]", false},
    };
    for (const auto& [text, storable] : values) {
        const Json value = Json::Parse(text);
        EXPECT_EQ(StoredSettings::CanStore(value), storable) << text;
        if (storable)
            EXPECT_NO_THROW(StoredSettings::SetFromJson(text, value)) << text;
        else
            EXPECT_THROW(StoredSettings::SetFromJson(text, value), DataError) << text;
    }
}

TEST_F(StorageTest, ADamagedJsonFileIsSetAside) {
    WriteWholeFile(drawing, "{\"cut\": [1, ");
    EXPECT_FALSE(ReadJsonFile(drawing));
    EXPECT_FALSE(fs::exists(drawing));
    EXPECT_TRUE(fs::exists(root / "data/drawing.damaged"));
}

TEST_F(StorageTest, RefusesAFolderInUseOrUnwritableAndLeavesItAlone) {
    // The fixture has the folder open, and its hold on it must end before another lock can stand
    // in for a first instance.
    Storage::Close();
    const FolderLock firstInstance(root);
    // Its unfinished file is one that a start would tidy away. That the commit still works shows
    // that the refused start did not touch it.
    WholeFileWriter itsWriter(drawing);
    EXPECT_THAT([&] { Storage::Open(root); }, ThrowsMessage<StorageError>(HasSubstr("another instance")));
    EXPECT_NO_THROW(itsWriter.Commit());

    // The commit above made "drawing" a plain file, so no folder can be created beneath it.
    EXPECT_THAT([&] { Storage::Open(drawing / "under-a-file"); },
                ThrowsMessage<StorageError>(HasSubstr("cannot write")));
    EXPECT_FALSE(Storage::IsOpen());
}

}  // namespace
}  // namespace mibbo
