/*
 * Bakes a .walkable.yaml source into the bytes of a WalkableMesh. PlanSource only records the job;
 * when it runs, BakeWalkable reads the plan, adds the model if one is named, finds the cells and
 * serializes them.
 */
#include "bake/compiler.h"
#include "bake/navigation/walkable_cells.h"
#include "engine/assets/model.h"

namespace mibbo::bake {
namespace {

std::string BakeWalkable(Job& job, const Json& source) {
    FloorPlan plan = FloorPlan::Read(source);
    if (const Json* model = source.Find("model")) {
        const std::string& bytes = job.Read({"model", job.Locate("model", *model)});
        // The triangles must be in the plan before the cells are sought, since they help to set
        // the mesh's origin and extent.
        plan.AddModel(*Model::FromGlb({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    }
    const auto mesh = FindWalkableCells(plan);
    if (mesh->tiles.empty()) throw Refusal(source, "there is no floor wide enough to stand on");
    return mesh->ToBytes();
}

class WalkableCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {".walkable.yaml"}; }
    std::vector<std::string> Code() const override {
        return {"tools/bake/navigation", "src/engine/navigation/walkable_mesh.h",
                "src/engine/navigation/walkable_mesh.cpp"};
    }

    void PlanSource(const Source& source, Plan& plan) const override {
        const AssetName asset{std::string(WalkableMesh::kKind), source.Key()};
        const Json& node = source.Yaml();
        // The job refers to the source's YAML without copying it, so the source must outlive the
        // job.
        plan.Add(source, asset, node,
                 [asset, &node](Job& job) { job.Write(asset, BakeWalkable(job, node)); });
    }
};

MIBBO_REGISTER_COMPILER(WalkableCompiler);

}  // namespace
}  // namespace mibbo::bake
