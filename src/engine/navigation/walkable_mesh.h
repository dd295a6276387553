// Where feet may go, as baked from a .walkable.yaml: tiles of cells, already shrunk by the walker's radius.
// Cells rather than polygons, so that obstacles can still be cut out while the game runs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace mibbo {

/// One storey of one tile. Each list has `kTileCells` rows along Z of `kTileCells` cells along X.
struct WalkableTile {
    int column = 0;
    int row = 0;
    int storey = 0;
    Bounds bounds;
    std::vector<std::uint8_t> heights;  ///< In steps of `kCellHeight` above the bounds' bottom.
    std::vector<std::uint8_t> areas;    ///< 0 where nobody may stand; equal where the floor is one plane.
    std::vector<std::uint8_t> links;    ///< To the neighbouring cells and tiles, as Recast writes them.
};

class WalkableMesh final : public AssetData {
public:
    static constexpr std::string_view kKind = "walkable";
    static constexpr int kTileCells = 96;
    static constexpr float kCellSize = 0.1f;
    static constexpr float kCellHeight = 0.025f;
    static constexpr float kWalkerHeight = 1.8f;
    static constexpr float kStepHeight = 0.3f;

    static std::shared_ptr<WalkableMesh> Decode(const AssetFile& file);

    /// Throws DataError when the bytes are not what `ToBytes` writes.
    static std::shared_ptr<WalkableMesh> FromBytes(std::string_view bytes);
    /// A line of JSON, then each tile's heights, areas and links.
    std::string ToBytes() const;

    Vec3 origin{0};  ///< The lowest corner of the tile in column 0, row 0.
    float walkerRadius = 0;
    std::vector<WalkableTile> tiles;
};

}  // namespace mibbo
