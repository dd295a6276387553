#pragma once

// Saved drawings, under the data folder's "ColorGameRecord":
//
//     Scene/INDEX.json         {"objs": [animal ids, the last saved last]}
//     Obj/ANIMAL/data.json     {"id": ..., "createTime": seconds, "day": "", "parts": [{"id": ...,
//     "stickers": []}]} Obj/ANIMAL/PART.png      the part's drawing with its paint laid in
//
// Every file is written whole, on a worker; a file that does not parse is set aside and read as absent. An
// animal id from a file becomes a folder name only if it is a plain name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "engine/render/bitmap.h"

namespace mibbo::games::colouring {

/// A sticker laid on a part: `x` and `y` from 0 to 1 across the part, `ui_x` and `ui_y` in its units from its
/// middle.
struct StickerData {
    std::string shapeId;
    float x = 0;
    float y = 0;
    float ui_x = 0;
    float ui_y = 0;
};

struct PartData {
    std::string id;
    std::vector<StickerData> stickers;
};

struct DrawObjData {
    std::string id;
    std::int64_t createTime = 0;
    std::string day;
    std::vector<PartData> parts;
};

struct SceneData {
    std::vector<std::string> objs;
};

/// One part's picture and stickers, as they are to be kept or as they were read.
struct SavedPart {
    std::string id;
    Bitmap image;
    std::vector<StickerData> stickers;
};

namespace DrawingRecord {

std::filesystem::path Root();
/// Whether an id may name a folder: not empty, no separator, no "..".
bool IsPlainName(std::string_view id);

/// Nothing for a missing or damaged index, which is then set aside.
std::optional<SceneData> ReadSceneData(const std::string& indexName);

/// Writes the parts' pictures, the record and then the index, on a worker. The record's parts and their
/// stickers are the parts'. It succeeds only if every write did.
Future<> Save(const std::string& indexName, DrawObjData record, std::vector<SavedPart> parts);

/// The saved pictures of the animal's parts that exist and decode, each with the stickers that the record
/// lays on it; the rest are absent.
Future<std::vector<SavedPart>> Load(const std::string& animalId, std::vector<std::string> partIds);

}  // namespace DrawingRecord

}  // namespace mibbo::games::colouring
