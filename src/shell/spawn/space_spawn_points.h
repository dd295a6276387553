#pragma once

#include <optional>

#include "engine/scene/table.h"
#include "shell/transition/player_position_data.h"

namespace mibbo::shell {

enum class AspectBucket { _16x9, _21x9, _4x3 };

namespace AspectBucketer {

AspectBucket Current();

}

/// A named place to arrive, with a pose for each shape of screen so that the character is in view on all.
struct SpawnPointEntry {
    static void Describe(Fields<SpawnPointEntry>& fields);

    PlayerPositionData Get(AspectBucket bucket) const;

    std::string spawnKey;
    Vec3 pos_16x9{0};
    Vec3 rotEuler_16x9{0};
    Vec3 pos_21x9{0};
    Vec3 rotEuler_21x9{0};
    Vec3 pos_4x3{0};
    Vec3 rotEuler_4x3{0};
};

/// A room's arrival points. The lists only order the search.
class SpaceSpawnPoints final : public Table {
public:
    static void Describe(Fields<SpaceSpawnPoints>& fields);

    std::vector<SpawnPointEntry> AllEntries() const;
    /// Of the first entry with exactly this key.
    std::optional<PlayerPositionData> TryGetSpawn(std::string_view key, AspectBucket bucket) const;

    std::vector<SpawnPointEntry> defaultAndMapPoints;
    std::vector<SpawnPointEntry> spaceToSpacePoints;
    std::vector<SpawnPointEntry> activityReturnPoints;
    std::vector<SpawnPointEntry> videoPoints;
};

}  // namespace mibbo::shell
