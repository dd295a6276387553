#include "engine/navigation/walkable_mesh.h"

#include "engine/core/json.h"

namespace mibbo {
namespace {

constexpr std::size_t kCellsInTile = WalkableMesh::kTileCells * WalkableMesh::kTileCells;

Json PointToJson(Vec3 point) {
    return Json::Array{point.x, point.y, point.z};
}

Vec3 PointFromJson(const Json& node) {
    return {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat()};
}

std::vector<std::uint8_t> TakeCells(std::string_view& bytes) {
    if (bytes.size() < kCellsInTile) throw DataError("a walkable mesh is cut short");
    std::vector<std::uint8_t> cells(bytes.begin(), bytes.begin() + kCellsInTile);
    bytes.remove_prefix(kCellsInTile);
    return cells;
}

}  // namespace

std::shared_ptr<WalkableMesh> WalkableMesh::Decode(const AssetFile& file) {
    return FromBytes(file.bytes);
}

std::shared_ptr<WalkableMesh> WalkableMesh::FromBytes(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    const Json header = Json::Parse(bytes.substr(0, lineEnd));
    bytes.remove_prefix(lineEnd + 1);

    auto mesh = std::make_shared<WalkableMesh>();
    mesh->origin = PointFromJson(header.At("origin"));
    mesh->walkerRadius = header.At("radius").AsFloat();
    for (const Json& tile : header.At("tiles").Items()) {
        mesh->tiles.push_back({
            .column = tile.At("column").AsInt(),
            .row = tile.At("row").AsInt(),
            .storey = tile.At("storey").AsInt(),
            .bounds = {PointFromJson(tile.At("min")), PointFromJson(tile.At("max"))},
            .heights = TakeCells(bytes),
            .areas = TakeCells(bytes),
            .links = TakeCells(bytes),
        });
    }
    return mesh;
}

std::string WalkableMesh::ToBytes() const {
    Json list = Json::Array{};
    std::string cells;
    for (const WalkableTile& tile : tiles) {
        list.Append(Json::Object{{"column", tile.column},
                                 {"row", tile.row},
                                 {"storey", tile.storey},
                                 {"min", PointToJson(tile.bounds.min)},
                                 {"max", PointToJson(tile.bounds.max)}});
        for (const auto* part : {&tile.heights, &tile.areas, &tile.links})
            cells.append(part->begin(), part->end());
    }
    const Json header =
        Json::Object{{"origin", PointToJson(origin)}, {"radius", walkerRadius}, {"tiles", list}};
    return header.Dump() + '\n' + cells;
}

}  // namespace mibbo
