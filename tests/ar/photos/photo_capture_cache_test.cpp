/*
 * Exercises the cache of captured photos both in memory and as a folder of PNG files with a JSON
 * index. Photos are plain colours, so a list of red values tells which ones are held and in what
 * order, oldest first. A simulated restart drops the memory and reads the same folder again, which
 * separates what was really saved from what was merely remembered. Several tests write the folder
 * by hand first, to show what loading and saving do with files the cache did not make.
 */
#include "ar/photos/photo_capture_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/storage.h"
#include "support/engine_test.h"

namespace mibbo::ar::photos {
namespace {

namespace fs = std::filesystem;

class PhotoCaptureCacheTest : public EngineTest {
protected:
    void SetUp() override { Storage::Open(root.path); }

    /// A photo of one colour, told apart by its red.
    static std::shared_ptr<Texture> Photo(std::uint8_t red) {
        // PNG keeps colours exactly, so the red survives saving and loading and can serve as the
        // photo's identity.
        return Texture::FromBitmap(Bitmap(8, 6, {red, 40, 60, 255}));
    }
    static std::uint8_t RedOf(const std::shared_ptr<Texture>& photo) { return photo->ToBitmap().At(0, 0)[0]; }

    std::vector<int> Reds() const {
        std::vector<int> reds;
        for (const auto& photo : PhotoCaptureCache::GetCachedPhotos()) reds.push_back(RedOf(photo));
        return reds;
    }

    /// As the next run of the app finds it.
    void Restart() {
        // Shutting down forgets the photos in memory; opening the same path again leaves the disk
        // as the one source.
        Frame::Shutdown();
        Storage::Open(root.path);
    }

    static fs::path Folder() { return PhotoCaptureCache::GetCacheDirectoryPath(); }
    static std::vector<std::string> FilesInFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    static void WriteIndex(const std::string& text) {
        fs::create_directories(Folder());
        std::ofstream(Folder() / "photo_cache_meta.json") << text;
    }

    TemporaryFolder root;
};

TEST_F(PhotoCaptureCacheTest, KeepsTheThreeNewestAcrossARestart) {
    EXPECT_EQ(PhotoCaptureCache::CachedCount(), 0);
    EXPECT_EQ(PhotoCaptureCache::GetLastCaptured(), nullptr);
    const auto view = PhotoCaptureCache::GetCachedPhotos();
    EXPECT_TRUE(view.empty());
    // Held here so that the pointer itself can be compared later, not just the colour.
    const std::shared_ptr<Texture> last = Photo(40);
    for (const std::uint8_t red : {10, 20, 30}) PhotoCaptureCache::SetLastCaptured(Photo(red));
    PhotoCaptureCache::SetLastCaptured(last);
    PhotoCaptureCache::SetLastCaptured(nullptr);  // Ignored.

    // Four photos went in and three are kept, so red 10, the oldest, is gone. The null neither
    // took a place nor cleared the last photo.
    EXPECT_EQ(Reds(), (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(PhotoCaptureCache::GetLastCaptured(), last);  // The very texture, shared.
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"cached_photo_0.png", "cached_photo_1.png",
                                                         "cached_photo_2.png", "photo_cache_meta.json"}));

    Restart();
    EXPECT_EQ(Reds(), (std::vector<int>{20, 30, 40}));
    const auto reloaded = PhotoCaptureCache::GetLastCaptured();
    EXPECT_EQ(reloaded->Width(), 8);
    EXPECT_EQ(reloaded->Height(), 6);
}

TEST_F(PhotoCaptureCacheTest, ReadsOnlyWhatTheIndexNamesAndTheLastThreeOfIt) {
    // Five named, one of them missing, and a stray photo and a note of someone else's.
    fs::create_directories(Folder());
    for (int i = 0; i < 5; ++i) {
        if (i == 3) continue;
        std::ofstream(Folder() / ("p" + std::to_string(i) + ".png"))
            << Bitmap(2, 2, {std::uint8_t(i * 10), 0, 0, 255}).EncodePng();
    }
    // Named in the cache's own style but absent from the index, so it must not be loaded.
    std::ofstream(Folder() / "cached_photo_7.png") << Bitmap(2, 2).EncodePng();
    std::ofstream(Folder() / "notes.txt") << "mine";
    WriteIndex(R"({"fileNames": ["p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "../outside.png"]})");

    // Of the six names, p3 has no file and the last one leads out of the folder. The limit of
    // three applies to what remains, p0, p1, p2 and p4, which gives reds 10, 20 and 40.
    EXPECT_EQ(Reds(), (std::vector<int>{10, 20, 40}));
    // The next save writes them under the cache's own names and takes away the stray photo only.
    PhotoCaptureCache::ConsumeLastCaptured();
    EXPECT_EQ(FilesInFolder(),
              (std::vector<std::string>{"cached_photo_0.png", "cached_photo_1.png", "notes.txt", "p0.png",
                                        "p1.png", "p2.png", "p4.png", "photo_cache_meta.json"}));
    Restart();
    // Consuming took away 40, and the index now names the two files just written.
    EXPECT_EQ(Reds(), (std::vector<int>{10, 20}));
}

TEST_F(PhotoCaptureCacheTest, ADamagedIndexStartsEmptyAndTheNextAddWritesAFreshOne) {
    // The JSON breaks off inside the array, so it cannot be parsed.
    WriteIndex("{\"fileNames\": [");
    EXPECT_EQ(PhotoCaptureCache::CachedCount(), 0);
    PhotoCaptureCache::SetLastCaptured(Photo(70));
    Restart();
    EXPECT_EQ(Reds(), (std::vector<int>{70}));
}

TEST_F(PhotoCaptureCacheTest, ASaveThatCannotWriteKeepsTheLastIndexedPhotos) {
    PhotoCaptureCache::SetLastCaptured(Photo(10));
    PhotoCaptureCache::SetLastCaptured(Photo(20));
    // The folder is taken by a file: nothing can be written, and nothing already there may be lost.
    const fs::path aside = root.path / "aside";
    // Moving the folder away keeps the two saved photos intact while a plain file occupies its
    // path.
    fs::rename(Folder(), aside);
    std::ofstream(Folder()) << "in the way";
    PhotoCaptureCache::SetLastCaptured(Photo(30));
    EXPECT_EQ(Reds(), (std::vector<int>{10, 20, 30}));  // Memory keeps it for this run.
    fs::remove(Folder());
    fs::rename(aside, Folder());
    // The failed save reached neither the index nor the images, so the restart finds the state
    // from before it.
    Restart();
    EXPECT_EQ(Reds(), (std::vector<int>{10, 20}));
}

TEST_F(PhotoCaptureCacheTest, ConsumeRandomAndClear) {
    EXPECT_EQ(PhotoCaptureCache::ConsumeLastCaptured(), nullptr);
    EXPECT_FALSE(fs::exists(Folder()));  // Nothing written for an empty cache.
    EXPECT_EQ(PhotoCaptureCache::GetRandomCachedPhoto(), nullptr);
    for (const std::uint8_t red : {10, 20, 30}) PhotoCaptureCache::SetLastCaptured(Photo(red));
    // Consuming hands out the newest photo and removes it, which leaves 10 and 20 for the draws
    // below.
    EXPECT_EQ(RedOf(PhotoCaptureCache::ConsumeLastCaptured()), 30);
    std::set<int> drawn;
    // If both photos are equally likely, forty draws miss one of them about once in 2^39 runs.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(RedOf(PhotoCaptureCache::GetRandomCachedPhoto()));
    EXPECT_EQ(drawn, (std::set<int>{10, 20}));

    std::ofstream(Folder() / "notes.txt") << "mine";
    PhotoCaptureCache::Clear();
    EXPECT_EQ(PhotoCaptureCache::CachedCount(), 0);
    // Clearing removes the whole folder, the foreign note included, unlike a save, which leaves
    // such files alone. The next add has to create the folder again.
    EXPECT_FALSE(fs::exists(Folder()));
    PhotoCaptureCache::SetLastCaptured(Photo(50));
    Restart();
    EXPECT_EQ(Reds(), (std::vector<int>{50}));
}

}  // namespace
}  // namespace mibbo::ar::photos
