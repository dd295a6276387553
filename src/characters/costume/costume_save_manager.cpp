/*
 * Turns a costume into JSON text and back, and keeps that text either under one key of the stored
 * settings or in a file in the data folder. Both places go through ToText and FromText, so they
 * share one format: a "slots" array of slot numbers and piece ids. When nothing is stored, the
 * loaders give a costume whose slots are all empty.
 */
#include "characters/costume/costume_save_manager.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::characters {
namespace {

std::string ToText(const CostumeSaveData& data) {
    Json::Array slots;
    for (const CostumeSlotData& slot : data.slots)
        slots.push_back(
            Json::Object{{"partType", static_cast<int>(slot.partType)}, {"costumeId", slot.costumeId}});
    return Json(Json::Object{{"slots", std::move(slots)}}).Dump(4);
}

CostumeSaveData FromText(std::string_view text) {
    CostumeSaveData data;
    try {
        const Json stored = Json::Parse(text);
        const Json::Array& entries = stored.At("slots").Items();
        // Reached only when the text has parsed and has its list; an error before this leaves the
        // constructor's empty slots in place. From here on the result holds just the stored
        // entries, so a text with two of them gives at most two slots, not all eight.
        data.slots.clear();
        for (const Json& entry : entries) {
            // A slot number that cannot be read becomes -1, which IsCostumeSlot turns down just as
            // it does 8, the value of Max.
            const auto slot = static_cast<CostumePartType>(entry["partType"].IntOr(-1));
            if (IsCostumeSlot(slot)) data.slots.push_back({slot, entry["costumeId"].IntOr(-1)});
        }
    } catch (const DataError& error) {
        Log::Error("Failed to load costume: {}", error.what());
    }
    return data;
}

}  // namespace

CostumeSaveData::CostumeSaveData() {
    for (int slot = 0; slot < kCostumeSlotCount; ++slot)
        slots.push_back({static_cast<CostumePartType>(slot)});
}

std::filesystem::path CostumeSaveManager::k_SavePath() {
    return Storage::DataFolder() / "costume_save.json";
}

bool CostumeSaveManager::SaveToStoredSettings(const CostumeSaveData& data) {
    // Read before it is overwritten, so that a failed save can put it back. An empty text counts
    // as no earlier costume, and then the key is removed.
    const std::string before = StoredSettings::GetString(k_SaveKey);
    StoredSettings::SetString(k_SaveKey, ToText(data));
    if (StoredSettings::Save()) return true;

    before.empty() ? StoredSettings::DeleteKey(k_SaveKey) : StoredSettings::SetString(k_SaveKey, before);
    return false;
}

CostumeSaveData CostumeSaveManager::LoadFromStoredSettings() {
    return StoredSettings::HasKey(k_SaveKey) ? FromText(StoredSettings::GetString(k_SaveKey))
                                             : CostumeSaveData();
}

void CostumeSaveManager::SaveToFile(const CostumeSaveData& data) {
    try {
        WriteWholeFile(k_SavePath(), ToText(data));
        Log::Info("Costume saved to {}", k_SavePath().string());
    } catch (const StorageError& error) {
        Log::Error("Failed to save costume: {}", error.what());
    }
}

CostumeSaveData CostumeSaveManager::LoadFromFile() {
    const auto text = ReadWholeFile(k_SavePath());
    return text ? FromText(*text) : CostumeSaveData();
}

}  // namespace mibbo::characters
