/*
 * Feeds made-up bytes to the loaders, settings and path helpers and checks what comes back.
 * FilesTest swaps a MemoryStore in as the asset store, so a test puts bytes under a kind and key
 * and then goes through the ordinary loading calls, which search the store's index before reading.
 * The order of Put and load matters: some tests load first to see a miss, or put a second file to
 * see it take over. The settings and path tests leave the store alone and work on StoredSettings
 * and on the folder given by PathMgr.
 */
#include "engine/storage/files.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/key_index.h"
#include "engine/crypto/encoding.h"
#include "engine/render/packed_image.h"
#include "engine/storage/stored_settings.h"
#include "framework/data/csv_file.h"
#include "framework/data/path_mgr.h"
#include "framework/data/secure_stored_settings.h"
#include "framework/interactive/contents_id_map.h"
#include "framework/interactive/enumerable_util.h"
#include "framework/interactive/resources_loader.h"
#include "framework/messages/msg.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/resources_manager.h"
#include "framework/resources/scene_mgr.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

using Rows = std::vector<CSVFile::Row>;

// Keeps names and contents apart: the index knows kind and key, while the bytes are filed by key
// alone. The same key put under two kinds would therefore share the bytes of the last Put, which
// is why the atlas tables below get a suffix that their pictures lack.
class MemoryStore final : public AssetStore {
public:
    void Put(std::string_view kind, const std::string& key, std::string bytes) {
        index.Add(kind, key);
        files[key] = std::move(bytes);
    }

    std::optional<std::string> Find(std::string_view kind, std::string_view tail,
                                    std::string_view from) override {
        return index.Find(kind, tail, from);
    }
    std::vector<std::string> Keys(std::string_view kind) override { return index.Keys(kind); }
    bool IsUnbuilt(std::string_view) override { return false; }
    std::vector<AssetName> Dependencies(const AssetName&) override { return {}; }
    // Throws std::out_of_range for a key that was never put.
    std::string Read(const AssetName& asset) override { return files.at(asset.key); }

private:
    KeyIndex index;
    std::map<std::string, std::string> files;
};

class FilesTest : public AppTest {
protected:
    // The member initialiser of store has already run when this body starts, so the swap passes a
    // live object.
    FilesTest() { SwapAssetStore(store); }
    // A destructor's body runs before the members are destroyed, so the store is swapped out while
    // the fixture still holds it.
    ~FilesTest() override { SwapAssetStore(nullptr); }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(FilesTest, OnlyLinesWithAnIdAreRows) {
    // Two lines survive. The heading has no number, 0 and -4 are not positive, 2 has no second
    // cell, one line is empty and 9999999999 does not fit in 32 bits. Spaces inside cells stay, a
    // closing comma yields an empty last cell, and the \r before a line end is dropped.
    store->Put("data", "CSV/toys", "id,name\n1,duck\r\n0,none\n2\n\n 3 ,a b,\n-4,x\n9999999999,x");
    EXPECT_EQ(BaseCSVHelper::LoadInResource("CSV/toys")->Data(), (Rows{{"1", "duck"}, {" 3 ", "a b", ""}}));
    EXPECT_FALSE(BaseCSVHelper::LoadInResource("CSV/none"));

    // Once registered, the newer file answers for the old path. The entry is written csv/toys and
    // asked for as CSV/toys, so the match must ignore case.
    store->Put("data", "update/newer", "5,boat");
    ResourceManager::Inst().AddAssetBundleList("newer", "csv/toys", 2, "update");
    EXPECT_EQ(BaseCSVHelper::LoadInResource("CSV/toys")->Data(), (Rows{{"5", "boat"}}));
}

TEST_F(FilesTest, AFileEncryptedByOpensslIsReadAndADamagedOneThrows) {
    // printf 'id,name\n1,duck\n' | openssl enc -aes-256-cbc -pbkdf2 -iter 2 -md sha1 -S SALT_HEX -pass
    // pass:PHRASE -a with the build's default settings.
    const std::string encrypted = FromBase64("XA6reb1GhC1/u/hWq/9yeg==");
    store->Put("data", "good", encrypted);
    // One byte less leaves 15, which is not a whole number of blocks. The foreign file below does
    // have a whole block's length, so there it is the content that must be refused.
    store->Put("data", "cut", encrypted.substr(1));
    store->Put("data", "empty", "");
    store->Put("data", "foreign", std::string(16, 'x'));
    EXPECT_EQ(BaseCSVHelper::LoadEncInResource("good")->Data(), (Rows{{"1", "duck"}}));
    for (const char* path : {"cut", "empty", "foreign"})
        EXPECT_THROW(BaseCSVHelper::LoadEncInResource(path), CryptoError) << path;
}

TEST_F(FilesTest, SecureSettingsLastAndTamperingShows) {
    namespace Secure = SecureStoredSettings;
    // Emptied first so that the entry at index 0 below can only be the one for coins; the key is
    // also taken before further settings are added.
    Secure::DeleteAll();
    Secure::SetLong("coins", 5'000'000'000);
    const std::string storedKey = StoredSettings::List().Members().at(0).first;
    // Made apart from the code, with the build's default settings: the key is the MD5 of "coins" followed by
    // the Base64 of pbkdf2_hmac("sha1", HASH_PHRASE, SALT, 2, 16) in Python, and the value is
    // "5000000000" followed by its MD5, through the openssl command above with -a -A.
    EXPECT_EQ(storedKey, "e60070191296fafdefb4116bc8263215");
    // The 10 digits and the 32 hex digits of the MD5 make 42 bytes, padded to 48, hence 64 Base64
    // characters.
    EXPECT_EQ(StoredSettings::GetString(storedKey),
              "qZkQ/vCGFvs+niYOmSLcDrewZvWQB5MgS0x6YlZ0vWHCf+eRnzRp4rFgTacqj+VB");
    Secure::SetFloat("share", 0.1f);
    Secure::SetString("name", "미보");
    Launch();
    EXPECT_EQ(Secure::GetLong("coins"), 5'000'000'000);
    EXPECT_EQ(Secure::GetFloat("share"), 0.1f);
    EXPECT_EQ(Secure::GetString("name"), "미보");
    // The entry is intact but its text is no number, so the default comes back.
    EXPECT_EQ(Secure::GetInt("name", 7), 7);
    EXPECT_FALSE(StoredSettings::HasKey("coins"));

    // This decrypts well, but the hash belongs to 8 and not to 9. A hash that does not match gives
    // the default, whereas text that cannot be decrypted, as further down, throws.
    StoredSettings::SetString(storedKey, Secure::Encrypt("9" + Secure::MakeHash("8")));
    EXPECT_EQ(Secure::GetLong("coins", -1), -1);
    StoredSettings::SetString(storedKey, "not Base64!");
    EXPECT_THROW(Secure::GetLong("coins"), CryptoError);
    Secure::DeleteKey("coins");
    EXPECT_FALSE(Secure::HasKey("coins"));
}

TEST_F(FilesTest, PathsAreMadeWithoutHarmingWhatExists) {
    const std::string drawings = PathMgr::GetPersPath() + "/drawings";
    const std::string file = drawings + "/cat/record.txt";
    // The file's folder does not exist yet, and OnGetFile does not make it. OnGetDirectory then
    // makes both missing levels in one call.
    EXPECT_THROW(PathMgr::OnGetFile(file), StorageError);
    PathMgr::OnGetDirectory(drawings + "/cat");
    PathMgr::OnGetFile(file);
    EXPECT_EQ(ReadWholeFile(file), "");

    WriteWholeFile(file, "whiskers");
    // A second call on an existing file must leave its contents alone.
    PathMgr::OnGetFile(file);
    std::ifstream stream(file);
    // Moves the read position past three characters, yet ReadFile must still return the text from
    // its beginning.
    stream.ignore(3);
    EXPECT_EQ(PathMgr::ReadFile(std::move(stream)), "whiskers");
    PathMgr::ClearBytes(file);
    EXPECT_EQ(ReadWholeFile(file), "");
    PathMgr::DeleteDirectory(drawings);
    // Deleting a folder that is already gone is not an error.
    PathMgr::DeleteDirectory(drawings);
    EXPECT_FALSE(std::filesystem::exists(drawings));
}

TEST_F(FilesTest, ALanguagesFolderFallsBackToTheDefaultOneAndThenToNone) {
    using namespace InteractiveCore::ResourcesLoader;
    using enum SystemLanguage;
    // Japanese is left out of the usable languages although res-ja files exist, and Spanish is
    // usable but has no folder. Both requests for song/a therefore end at the default, res-en, for
    // different reasons.
    store->Put("table", "PlayerLanguageSetting", R"({"type": "PlayerLanguageSetting", "fields":
        {"defaultLanguage": "English", "usableLanguages": ["English", "Korean", "Spanish"]}})");
    for (const std::string key : {"song/res-ko/a", "song/res-ko/b", "song/res-en/a", "song/res-ja/a",
                                  "song/c", "pack/assets/resources/res-ja/d"})
        store->Put("data", key, key);

    EXPECT_EQ(LoadLocalizedAsset<DataFile>("song/a", Korean)->bytes, "song/res-ko/a");
    EXPECT_EQ(LoadLocalizedAsset<DataFile>("song/a", Spanish)->bytes, "song/res-en/a");
    EXPECT_EQ(LoadLocalizedAsset<DataFile>("song/a", Japanese)->bytes, "song/res-en/a");
    // No language folder holds c, so the last resort is the plain path.
    EXPECT_EQ(LoadLocalizedAsset<DataFile>("song/c", Korean)->bytes, "song/c");
    EXPECT_FALSE(LoadLocalizedAsset<DataFile>("song/none", Korean));
    // Korean finds a and b in its own folder and adds neither the English a nor the plain c.
    // Spanish gets the one file of the default folder.
    EXPECT_EQ(LoadAll<DataFile>("song", Korean).size(), 2u);
    EXPECT_EQ(LoadAll<DataFile>("song", Spanish).size(), 1u);
    // The bundle lookup does reach res-ja, so it is not held to the list of usable languages.
    EXPECT_TRUE(LoadFormLocalizedAssetBundle<DataFile>("pack", "d", Japanese));
}

TEST_F(FilesTest, EachLookupSearchesItsOwnAtlas) {
    for (const std::string name : {"duck", "duck_ko", "ch_pemi", "piece_2"}) {
        store->Put("picture", name, "{}\n" + PackedImage::Pack(Bitmap(2, 2)));
        store->Put("table", name + "_atlas",
                   R"({"type": "SpriteAtlas", "fields": {"sprites": [")" + name + R"("]}})");
    }
    Place(R"({"name": "registry", "components": [{"type": "ResourcesManager", "fields": {
        "m_surpriseEggItemAtlas": "duck_atlas", "m_characterPhotoAtlas": "ch_pemi_atlas",
        "m_tangram2Atlases": ["duck_atlas", "piece_2_atlas"]}}]})");
    const ResourcesManager& registry = *ResourcesManager::I();

    EXPECT_TRUE(registry.GetSprite("duck"));
    // The ch_pemi sprite exists, but only in the photo atlas, so the general lookup must miss it.
    // The keypad lookup misses duck likewise, since no keypad atlas is set on the registry.
    EXPECT_FALSE(registry.GetSprite("ch_pemi"));
    EXPECT_TRUE(registry.GetSpriteFromCharacterPhoto(CharacterType::Pemi));
    EXPECT_FALSE(registry.GetSpriteFromKeypad("duck"));
    EXPECT_TRUE(registry.GetSpriteFromTangram(1, 1, 2));
    EXPECT_FALSE(registry.GetSpriteFromTangram(1, 2, 2));
    // This atlas lists only duck_ko, so asking for duck works only if the language's suffix is
    // added to the name.
    EXPECT_TRUE(InteractiveCore::ResourcesLoader::LoadFromLocalizeAtlas("duck_ko_atlas", "duck",
                                                                        SystemLanguage::Korean));
}

TEST_F(FilesTest, TheFirstEntryOfAnIdNamesIt) {
    using InteractiveCore::ContentsIdMap;
    // Asked before the table exists. The miss must not be remembered, or the lookup after Put
    // would fail too.
    EXPECT_FALSE(ContentsIdMap::GetContent(1));
    store->Put("table", "ContentsIdMap", R"({"type": "ContentsIdMap", "fields":
        {"list": [{"name": "first", "id": 1}, {"name": "second", "id": 1}]}})");
    EXPECT_EQ(ContentsIdMap::GetContent(1), "first");
    EXPECT_FALSE(ContentsIdMap::GetContent(2));
}

TEST_F(FilesTest, ASceneLoadIsAnnouncedOnTheBus) {
    struct Curtain final : Component {
        void Draw() { drawn = true; }
        bool drawn = false;
    };
    store->Put("scene", "Zoo", R"({"name": "Zoo"})");
    auto& curtain = SceneObject::Create("curtain").Add<Curtain>();
    Msg::Add("OpenLoading", &curtain, &Curtain::Draw);
    SceneMgr::LoadScene(SceneName::Zoo);
    // Checked before a frame is run: the message goes out during LoadScene itself, while the
    // change of scene needs the frames run below.
    EXPECT_TRUE(curtain.drawn);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Zoo"; }));
}

TEST_F(FilesTest, ARandomOrderKeepsEveryRepetition) {
    using namespace InteractiveCore::IEnumerableUtil;
    const std::vector items{1, 1, 2, 3, 3, 3, 4, 5, 6, 7};
    const std::vector sorted = RandomSort(items);
    // A pair and a triple among ten items leave 10!/(2!·3!) = 302400 distinct orders, so meeting
    // the old one by chance is very unlikely. The permutation check counts repetitions, so a lost
    // duplicate would show.
    EXPECT_NE(sorted, items);
    EXPECT_TRUE(std::ranges::is_permutation(sorted, items));
    EXPECT_EQ(ToQueue(items).back(), 7);
    EXPECT_THROW(RandomPick(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace mibbo::framework
