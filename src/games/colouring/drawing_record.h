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

struct PartData {
    std::string id;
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

/// One part's picture, as it is to be kept or as it was read.
struct SavedPart {
    std::string id;
    Bitmap image;
};

namespace DrawingRecord {

std::filesystem::path Root();
/// Whether an id may name a folder: not empty, no separator, no "..".
bool IsPlainName(std::string_view id);

/// Nothing for a missing or damaged index, which is then set aside.
std::optional<SceneData> ReadSceneData(const std::string& indexName);

/// Writes the parts' pictures, the record and then the index, each on a worker. It succeeds only if every
/// write did.
Future<> Save(const std::string& indexName, DrawObjData record, std::vector<SavedPart> parts);

/// The saved pictures of the animal's parts that exist and decode; the rest are absent.
Future<std::vector<SavedPart>> Load(const std::string& animalId, std::vector<std::string> partIds);

}  // namespace DrawingRecord

}  // namespace mibbo::games::colouring
