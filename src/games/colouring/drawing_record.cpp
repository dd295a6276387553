/*
 * Keeps each animal's drawing on disk as part pictures, a record with the stickers and an index of
 * animals, and reads them back. Save completes the record on the calling thread and writes on a
 * worker, pictures first and index last, so a new animal is listed only once its files are there.
 * Load also reads on a worker and leaves out what it cannot use, while ReadSceneData reads on the
 * caller's thread. Animal and part ids must pass IsPlainName before they are joined into paths.
 */
#include "games/colouring/drawing_record.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/data/path_mgr.h"
#include "framework/time/date_time_util.h"

namespace mibbo::games::colouring::DrawingRecord {

namespace {

// A saved part is never larger than this on a side; a file that claims more is not ours.
constexpr int kLargestPart = 1024;

std::filesystem::path IndexPath(const std::string& indexName) {
    return Root() / "Scene" / (indexName + ".json");
}

std::filesystem::path ObjFolder(const std::string& animalId) {
    return Root() / "Obj" / animalId;
}

// The keys under "parts" must match those that Load reads. A renamed "x" would come back as 0, and
// stickers under a renamed "shapeId" would be dropped.
Json RecordJson(const DrawObjData& record) {
    Json::Array parts;
    for (const PartData& part : record.parts) {
        Json::Array stickers;
        for (const StickerData& sticker : part.stickers) {
            stickers.emplace_back(Json::Object{{"shapeId", sticker.shapeId},
                                               {"x", sticker.x},
                                               {"y", sticker.y},
                                               {"ui_x", sticker.ui_x},
                                               {"ui_y", sticker.ui_y}});
        }
        parts.emplace_back(Json::Object{{"id", part.id}, {"stickers", std::move(stickers)}});
    }
    return Json::Object{{"id", record.id},
                        {"createTime", record.createTime},
                        {"day", record.day},
                        {"parts", std::move(parts)}};
}

/// Worker side.
std::optional<SceneData> ReadIndex(const std::filesystem::path& path) {
    const std::optional<Json> json = ReadJsonFile(path);
    if (!json) return std::nullopt;
    // JSON that parses but has the wrong form is treated like a damaged file, so a later Save
    // begins a new index.
    if (!json->IsObject() || !(*json)["objs"].IsArray()) {
        SetDamagedFileAside(path, "the drawing index has no list of animals");
        return std::nullopt;
    }
    SceneData index;
    for (const Json& id : (*json)["objs"].Items()) {
        // A bad entry is skipped by itself and does not cost the others: "cat", 5 and "../x" leave
        // just "cat".
        if (id.IsString() && IsPlainName(id.AsString())) index.objs.push_back(id.AsString());
    }
    return index;
}

}  // namespace

std::filesystem::path Root() {
    return std::filesystem::path(framework::PathMgr::GetPersPath()) / "ColorGameRecord";
}

// Both kinds of slash are refused on every platform. Two dots are refused anywhere in the id, so
// "a..b" fails while "cat.1" passes.
bool IsPlainName(std::string_view id) {
    return !id.empty() && id.find_first_of("/\\") == std::string_view::npos &&
           id.find("..") == std::string_view::npos;
}

std::optional<SceneData> ReadSceneData(const std::string& indexName) {
    return ReadIndex(IndexPath(indexName));
}

Future<> Save(const std::string& indexName, DrawObjData record, std::vector<SavedPart> parts) {
    // Reported through the future, so the caller meets a bad id in the same place as a failed
    // write.
    if (!IsPlainName(record.id)) {
        const Promise<> refused;
        refused.Fail("the animal's id cannot name a folder: " + record.id);
        return refused.GetFuture();
    }
    record.createTime = framework::DateTimeUtil::GetTimeStamp();
    record.parts.clear();
    // The caller's own parts and createTime are replaced. The stickers move into the record, but
    // the id is copied, since the job still needs it to name the picture.
    for (SavedPart& part : parts) record.parts.push_back({part.id, std::move(part.stickers)});
    const std::filesystem::path index = IndexPath(indexName);
    return Jobs::Run([index, record = std::move(record), parts = std::move(parts)] {
        const std::filesystem::path folder = ObjFolder(record.id);
        // A bad id or failed write stops the job here with the record and index untouched, though
        // pictures written earlier in the loop stay replaced.
        for (const SavedPart& part : parts) {
            if (!IsPlainName(part.id)) throw StorageError("a part's id cannot name a file: " + part.id);
            WriteWholeFile(folder / (part.id + ".png"), part.image.EncodePng());
        }
        WriteWholeFile(folder / "data.json", RecordJson(record).Dump());

        // An index that cannot be read is set aside by the reader, and begun again.
        SceneData scene = ReadIndex(index).value_or(SceneData{});
        // Erased before it is added, so an animal saved again is listed once and moves to the end:
        // cat, dog becomes dog, cat when cat is saved.
        std::erase(scene.objs, record.id);
        scene.objs.push_back(record.id);
        Json::Array objs(scene.objs.begin(), scene.objs.end());
        WriteWholeFile(index, Json(Json::Object{{"objs", std::move(objs)}}).Dump());
    });
}

Future<std::vector<SavedPart>> Load(const std::string& animalId, std::vector<std::string> partIds) {
    // A bad id gives an empty list and not a failure, just like an animal that was never saved.
    if (!IsPlainName(animalId)) {
        const Promise<std::vector<SavedPart>> none;
        none.Succeed({});
        return none.GetFuture();
    }
    return Jobs::Run([folder = ObjFolder(animalId), partIds = std::move(partIds)] {
        std::vector<SavedPart> found;
        const std::optional<Json> record = ReadJsonFile(folder / "data.json");
        // Without a readable record the pictures are not looked at, even if they exist.
        if (!record) return found;
        // Gathers the stickers of each entry with this id, in file order. One without a plain
        // shape id is dropped, and a missing number becomes 0.
        const auto stickersOf = [&](const std::string& id) {
            std::vector<StickerData> stickers;
            for (const Json& part : (*record)["parts"].Items()) {
                if (part["id"].StringOr() != id) continue;
                for (const Json& sticker : part["stickers"].Items()) {
                    const std::string shape = sticker["shapeId"].StringOr();
                    if (!IsPlainName(shape)) continue;
                    stickers.push_back({shape, sticker["x"].FloatOr(0), sticker["y"].FloatOr(0),
                                        sticker["ui_x"].FloatOr(0), sticker["ui_y"].FloatOr(0)});
                }
            }
            return stickers;
        };
        // Results keep the order of partIds but close the gaps: head, body, tail with no picture
        // for body gives head, tail. Match them by id, not by position.
        for (const std::string& id : partIds) {
            if (!IsPlainName(id)) continue;
            const std::optional<std::string> bytes = ReadWholeFile(folder / (id + ".png"));
            if (!bytes) continue;
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
            std::optional<Bitmap> image = Bitmap::Decode({data, bytes->size()});
            // A side of 1024 still passes and 1025 does not. The rejected file is moved away, so
            // the next load finds no picture for this part.
            if (!image || image->width > kLargestPart || image->height > kLargestPart) {
                SetDamagedFileAside(folder / (id + ".png"), "a saved part that is no picture of ours");
                continue;
            }
            found.push_back({id, std::move(*image), stickersOf(id)});
        }
        return found;
    });
}

}  // namespace mibbo::games::colouring::DrawingRecord
