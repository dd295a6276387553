/*
 * Turns comma-separated text into rows, from a data file that is plain or encrypted. Both loaders
 * fetch the file through ResourceManager and pass its text to CSVFile::Load, the encrypted one
 * after decrypting it in memory.
 */
#include "framework/data/csv_file.h"

#include "engine/core/log.h"
#include "framework/data/secure_stored_settings.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/string_utils.h"

namespace mibbo::framework {

void CSVFile::Load(std::string_view text) {
    for (std::string& line : StringUtils::Split(text, '\n')) {
        // Otherwise text with Windows line ends would keep a carriage return in the last field of
        // each row.
        std::erase(line, '\r');
        Row row = StringUtils::Split(line, ',');
        // "12,Sword" is kept. "id,name" has no number and counts as 0, so it is dropped, and so is
        // "12" for want of a second field.
        if (row.size() >= 2 && StringUtils::ParseInt(row[0]).value_or(0) > 0)
            m_data.push_back(std::move(row));
    }
}

std::optional<CSVFile> BaseCSVHelper::LoadInResource(const std::string& csvPath) {
    const Asset<DataFile> asset = ResourceManager::Inst().LoadResource<DataFile>(csvPath);
    if (!asset) {
        Log::Error("[csv] Invalid csv Path : {}", csvPath);
        return std::nullopt;
    }
    CSVFile file;
    file.Load(*asset);
    return file;
}

std::optional<CSVFile> BaseCSVHelper::LoadEncInResource(const std::string& csvPath) {
    const Asset<DataFile> asset = ResourceManager::Inst().LoadResource<DataFile>(csvPath);
    if (!asset) {
        Log::Error("[csv] Invalid enc Path : {}", csvPath);
        return std::nullopt;
    }
    Log::Info("[debug] encData File Size [{}] : {}", csvPath, asset->bytes.size());
    CSVFile file;
    // The span selects the Decrypt for raw bytes, not the one that expects Base64.
    file.Load(SecureStoredSettings::Decrypt(std::span(asset->bytes)));
    return file;
}

}  // namespace mibbo::framework
