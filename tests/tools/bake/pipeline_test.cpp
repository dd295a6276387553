/*
 * Bakes a small tree of content and checks what the pipeline delivers, how little it redoes after
 * a change, what it keeps in its cache and how it reports bad files. BakeCleanly returns how many
 * pieces of work were done anew, which is the measure of reuse here. The scheduler that orders
 * such work is tested alone at the end, with tasks that wait for one another across threads.
 */
#include <atomic>
#include <thread>

#include "bake/pipeline/scheduler.h"
#include "engine/assets/manifest.h"
#include "support/baking_test.h"
#include "tools/bake/toys.h"

namespace mibbo::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PipelineTest : public BakingTest {
protected:
    // The toys folder has no bundle file of its own, so where its assets go depends on who needs
    // them. The scene uses the duck, and the duck uses the skin.
    PipelineTest() {
        Put("title/bundle.yaml", "shipped: true");
        Put("title/Title.scene.yaml", "objects: [{template: duck}]");
        Put("toys/duck.template.yaml", "TestToy: {picture: skin}");
        Put("toys/skin.svg", kSquare);
        Put("toys/notes.txt", "quack");
        Put("extra/bundle.yaml", "label: extra");
        Put("extra/deep/list.data.yaml", "[1, two]");
        Put("site/documents/terms.html", "<p>Be kind.</p>");
    }

    // Maps each delivered file's path, relative to the output folder, to its bytes. The cache lies
    // beside these two folders and is left out, so two results compare equal when their deliveries
    // do.
    std::map<std::string, std::string> Delivered() const {
        std::map<std::string, std::string> files;
        for (const auto& folder : {out / "share", out / "site"}) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file())
                    files[entry.path().lexically_relative(out)] = *ReadWholeFile(entry);
            }
        }
        return files;
    }

    // Gives one line per manifest entry, the bundle's label before the asset's path. The shipped
    // bundle has an empty label, so its lines begin with a space.
    std::vector<std::string> Listed(const std::string& folder) const {
        std::vector<std::string> lines;
        for (const auto& bundle : Manifest::Parse(*ReadWholeFile(out / folder / "manifest.json")).bundles) {
            for (const auto& entry : bundle.entries) lines.push_back(bundle.label + " " + entry.name.Path());
        }
        return lines;
    }
};

TEST_F(PipelineTest, ShipsWhatTheFirstScreensNeedAndPacksTheRestByLabel) {
    BakeCleanly();
    // The skin and its atlas page travel with the scene that shows them. The duck template does
    // not, and goes with the notes under the preload label.
    EXPECT_THAT(Listed("share/mibbo"),
                ElementsAre(" scene/title/Title", " atlas/toys/page_0", " picture/toys/skin"));
    EXPECT_THAT(Listed("site"), ElementsAre("extra data/extra/deep/list", "preload data/toys/notes",
                                            "preload template/toys/duck"));
    EXPECT_EQ(ReadWholeFile(out / "site/documents/terms.html"), "<p>Be kind.</p>");
}

TEST_F(PipelineTest, RedoesOnlyWhatAChangeReaches) {
    BakeCleanly();
    EXPECT_EQ(BakeCleanly(), 0U);

    // The skin uses coral but not sky, and a remark doesn't alter what the scene says, so neither
    // edit reaches a result.
    Put("palette.yaml", "{coral: '#f2685f', sky: '#000000'}");
    Put("title/Title.scene.yaml", "# A remark.\nobjects: [{template: duck}]");
    EXPECT_EQ(BakeCleanly(), 0U);

    Put("toys/duck.template.yaml", "TestToy: {picture: skin, size: 3}");
    // The scene is redone too, because the template is expanded into it.
    EXPECT_EQ(BakeCleanly(), 2U) << "the template and the scene";

    Put("palette.yaml", "{coral: '#102030'}");
    BakeCleanly();
    EXPECT_EQ(Assets::Load<Picture>("skin")->ColorAt({0.5F, 0.5F}).ToHex(), "#102030ff");

    fs::remove(content / "toys/skin.svg");
    // Only the template that names the picture is blamed, not the scene that uses the template.
    EXPECT_THAT(BakeAll().refusals,
                ElementsAre(HasSubstr("duck.template.yaml:1: there is no picture 'skin'")));
}

TEST_F(PipelineTest, ABakeAfterChangesEqualsOneFromNothing) {
    BakeCleanly();
    Put("toys/notes.txt", "honk");
    // A removed source must also vanish from the delivery; a file left behind would show up in the
    // comparison.
    fs::remove(content / "site/documents/terms.html");
    BakeCleanly();
    const auto incremental = Delivered();

    // The cache is inside this folder, so the next bake can reuse nothing.
    fs::remove_all(out);
    BakeCleanly();
    EXPECT_TRUE(Delivered() == incremental);
}

TEST_F(PipelineTest, TheCacheDropsWhatIsOldAndUnusedAndNothingElse) {
    // Both versions of the notes enter the cache, but only the second is in use afterwards.
    for (const char* notes : {"last week", "today"}) {
        Put("toys/notes.txt", notes);
        BakeCleanly();
    }
    // Making the cache files a week older stands in for waiting, and with no spare bytes allowed
    // the bake then drops what it didn't use.
    for (const auto& file : fs::recursive_directory_iterator(out / "bake-cache"))
        fs::last_write_time(file, file.last_write_time() - std::chrono::days(7));
    Bake({.content = content, .out = out, .spareCacheBytes = 0});

    EXPECT_EQ(BakeCleanly(), 0U);
    Put("toys/notes.txt", "last week");
    // Had the old entry survived, this would find it again and the count would be 0.
    EXPECT_EQ(BakeCleanly(), 1U);
}

TEST_F(PipelineTest, RefusesBadFilesAndDeliversTheRest) {
    Put("a.scene.yaml", "objects:\n  - {name: [}\n");
    Put("b.scene.yaml", "objects: []\nobjects: []");
    Put("c.sceen.yaml", "");
    // The notes.txt beside it already makes the asset toys/notes, so the second file would claim
    // the same name.
    Put("toys/notes.csv", "");
    EXPECT_THAT(BakeAll().refusals,
                ElementsAre(HasSubstr("content/a.scene.yaml:2: "),
                            HasSubstr("b.scene.yaml:2: 'objects' is given twice"),
                            HasSubstr("c.sceen.yaml: no format"), HasSubstr("also made by toys/notes.csv")));
    EXPECT_TRUE(Assets::Load<SceneData>("Title"));
}

TEST(SchedulerTest, ServesChainsThatCrossThreadsAndBreaksCircles) {
    // Each task needs the next, and the last needs the first.
    constexpr std::size_t kTasks = 40;
    std::vector<bool> onMainThread;
    // Tasks 0, 3, 6 and so on up to 39 are bound to the main thread, so the chain keeps crossing
    // over, and 39 and 0 are neighbours that both need it.
    for (std::size_t task = 0; task < kTasks; ++task) onMainThread.push_back(task % 3 == 0);
    const auto mainThread = std::this_thread::get_id();

    // Threads interleave differently from run to run, so the circle is tried many times.
    for (int round = 0; round < 20; ++round) {
        std::vector<int> runs(kTasks);
        std::atomic<int> circles = 0;
        Scheduler scheduler(onMainThread, [&](std::size_t task) {
            const std::size_t next = (task + 1) % kTasks;
            EXPECT_TRUE(!onMainThread[task] || std::this_thread::get_id() == mainThread);
            // Await returns true only once the other task has finished, and false if waiting would
            // close a circle. The task refused in this way carries on and finishes, which frees
            // the one waiting for it and so on round the ring.
            if (scheduler.Await(task, next)) {
                EXPECT_EQ(runs[next], 1);
            } else {
                ++circles;
            }
            // Counting last lets the waiting task see 1. Each task changes only its own count,
            // while circles is shared and therefore atomic.
            ++runs[task];
        });
        scheduler.RunAll();
        EXPECT_EQ(circles, 1);
        EXPECT_THAT(runs, testing::Each(1));
    }
}

}  // namespace
}  // namespace mibbo::bake
