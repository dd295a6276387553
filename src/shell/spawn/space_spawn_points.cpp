/*
 * Turns a spawn key and the shape of the screen into a pose for the character. The screen's ratio
 * is sorted into one of three buckets, a table is searched for the key, and the entry found gives
 * the pose of that bucket.
 */
#include "shell/spawn/space_spawn_points.h"

#include "engine/core/screen.h"

namespace mibbo::shell {

AspectBucket AspectBucketer::Current() {
    const float ratio = Screen::Aspect();
    // 2400x1080 is 2.22 and counts as 21x9, but 2340x1080 is 2.17 and still 16x9. 2048x1536 is
    // 1.33 and counts as 4x3, as does any portrait screen.
    if (ratio >= 2.2f) return AspectBucket::_21x9;
    return ratio <= 1.36f ? AspectBucket::_4x3 : AspectBucket::_16x9;
}

void SpawnPointEntry::Describe(Fields<SpawnPointEntry>& fields) {
    // Only the key must be given. A pose that is left out stays zero; Get does not borrow the one
    // of another shape.
    fields("spawnKey", &SpawnPointEntry::spawnKey).Required();
    fields("pos_16x9", &SpawnPointEntry::pos_16x9);
    fields("rotEuler_16x9", &SpawnPointEntry::rotEuler_16x9);
    fields("pos_21x9", &SpawnPointEntry::pos_21x9);
    fields("rotEuler_21x9", &SpawnPointEntry::rotEuler_21x9);
    fields("pos_4x3", &SpawnPointEntry::pos_4x3);
    fields("rotEuler_4x3", &SpawnPointEntry::rotEuler_4x3);
}

PlayerPositionData SpawnPointEntry::Get(AspectBucket bucket) const {
    if (bucket == AspectBucket::_4x3) return {pos_4x3, FromEuler(rotEuler_4x3)};
    if (bucket == AspectBucket::_21x9) return {pos_21x9, FromEuler(rotEuler_21x9)};
    return {pos_16x9, FromEuler(rotEuler_16x9)};
}

void SpaceSpawnPoints::Describe(Fields<SpaceSpawnPoints>& fields) {
    fields("defaultAndMapPoints", &SpaceSpawnPoints::defaultAndMapPoints);
    fields("spaceToSpacePoints", &SpaceSpawnPoints::spaceToSpacePoints);
    fields("activityReturnPoints", &SpaceSpawnPoints::activityReturnPoints);
    fields("videoPoints", &SpaceSpawnPoints::videoPoints);
}

MIBBO_REGISTER(SpaceSpawnPoints);

// Returns copies, so changing the result leaves the table as it was. The order of the lists
// matters: it decides which entry wins when two share a key.
std::vector<SpawnPointEntry> SpaceSpawnPoints::AllEntries() const {
    std::vector<SpawnPointEntry> all;
    for (const auto* list : {&defaultAndMapPoints, &spaceToSpacePoints, &activityReturnPoints, &videoPoints})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

std::optional<PlayerPositionData> SpaceSpawnPoints::TryGetSpawn(std::string_view key,
                                                                AspectBucket bucket) const {
    for (const SpawnPointEntry& entry : AllEntries()) {
        // The pose is returned by value, since the list searched here is a temporary copy. An
        // empty key gets no special treatment, so callers have to sort it out beforehand.
        if (entry.spawnKey == key) return entry.Get(bucket);
    }
    return std::nullopt;
}

}  // namespace mibbo::shell
