/*
 * Keeps small JSON files in the device folder inside the data folder. While storage is closed, a
 * read gives null and a write does nothing but still reports success.
 */
#include "platform/device/device_file.h"

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace mibbo::platform {
namespace {

std::filesystem::path PathOf(std::string_view name) {
    return Storage::DataFolder() / "device" / name;
}

}  // namespace

Json ReadDeviceFile(std::string_view name) {
    return Storage::IsOpen() ? ReadJsonFile(PathOf(name)).value_or(Json()) : Json();
}

// The try spans the whole body, so a StorageError from any step ends here as false.
bool WriteDeviceFile(std::string_view name, const Json& contents) try {
    if (Storage::IsOpen()) WriteWholeFile(PathOf(name), contents.Dump(2));
    return true;
} catch (const StorageError& error) {
    Log::Error("[Device] {}", error.what());
    return false;
}

}  // namespace mibbo::platform
