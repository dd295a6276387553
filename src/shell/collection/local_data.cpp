/*
 * Turns the collection record into JSON text and back. Dump writes the same four keys that Parse
 * reads, so a key renamed in one must be renamed in the other, or the stored value is no longer
 * found.
 */
#include "shell/collection/local_data.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace mibbo::shell {

LocalData LocalData::Parse(std::string_view text) {
    if (text.empty()) return {};
    try {
        const Json json = Json::Parse(text);
        LocalData data;
        for (const Json& entry : json["listGambleCollection"].Items()) {
            // An entry that is no object is skipped, and the others are kept.
            if (entry.IsObject())
                data.listGambleCollection.push_back({entry["id"].IntOr(0), entry["nameKey"].StringOr()});
        }
        data.firstCollection = json["firstCollection"].BoolOr(true);
        data.lastRewardDate = json["lastRewardDate"].StringOr();
        // The flag counts only beside a date: a record with true but no lastRewardDate reads as
        // false.
        data.lastRewardWasDuplicate =
            !data.lastRewardDate.empty() && json["lastRewardWasDuplicate"].BoolOr(false);
        return data;
    } catch (const DataError& error) {
        // Whatever was read before the error is dropped too: the caller gets the defaults, not
        // half a record.
        Log::Error("[DataManager] The stored collection is damaged: {}", error.what());
        return {};
    }
}

std::string LocalData::Dump() const {
    Json::Array entries;
    for (const UserGambleCollectionData& entry : listGambleCollection)
        entries.emplace_back(Json::Object{{"id", entry.id}, {"nameKey", entry.nameKey}});
    return Json(Json::Object{{"listGambleCollection", entries},
                             {"firstCollection", firstCollection},
                             {"lastRewardWasDuplicate", lastRewardWasDuplicate},
                             {"lastRewardDate", lastRewardDate}})
        .Dump();
}

}  // namespace mibbo::shell
