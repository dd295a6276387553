/*
 * Bakes tables, whose fields may get more rows from separate files. PlanSource adds one item for
 * each table, and for a file of rows an item that only checks that its `into` can be located. The
 * rows themselves are fetched from the other side: BakeTable calls GatherRows, which searches all
 * such files for those that name its table. Own and added rows are then read, checked and
 * rewritten as one.
 */
#include <fmt/format.h>

#include "bake/compiler.h"
#include "bake/scene/checking_reader.h"
#include "engine/scene/table.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kRowsSuffix = ".rows.yaml";

/// Lists grow and maps gain members; nothing is replaced.
void AddRows(Json& fields, const std::string& name, const Json& rows) {
    Json* present = fields.Find(name);
    // A field that is absent or null takes over the rows as they are.
    if (!present || present->IsNull()) {
        fields.Set(name, rows);
    } else if (present->IsArray()) {
        for (const Json& row : rows.Items()) present->Append(row);
    } else if (present->IsObject()) {
        // Maps are merged at every depth: {a: {x: 1}} and {a: {y: 2}} give {a: {x: 1, y: 2}}. A
        // second x would meet the number 1, which cannot grow, and be refused.
        for (const auto& [key, row] : rows.Members()) AddRows(*present, key, row);
    } else {
        rows.Refuse(fmt::format("'{}' is already given in {}", name, present->Where().File()));
    }
}

void GatherRows(const std::string& key, Json& fields, Job& job) {
    for (const Source* source : job.Sources(kRowsSuffix)) {
        try {
            // `into` is located before it is compared, since the key of a table is not necessarily
            // what the file spells out.
            if (job.Locate(Table::kKind, Require(source->Yaml(), "into")) != key) continue;
        } catch (const DataError&) {
            continue;  // That file's own item refuses it.
        }
        for (const auto& [name, rows] : source->Yaml().Members()) {
            // `into` names the destination and is no field of the table.
            if (name != "into") AddRows(fields, name, rows);
        }
    }
}

void BakeTable(const std::string& key, const Json& node, Job& job) {
    // Moves the type beside the fields: {type: T, a: 1} becomes {type: T, fields: {a: 1}}.
    Json data = Json::Object{{"type", Require(node, "type")}, {"fields", node}};
    // A reference into `data`, so the gathered rows end up in what is read and written below.
    Json& fields = *data.Find("fields");
    fields.Remove("type");
    GatherRows(key, fields, job);

    CheckingReader reader(job);
    const auto table = Table::Read(data, reader);
    // The key is set before Check runs, so that Check can rely on it.
    table->key = key;
    try {
        table->Check();
    } catch (const std::exception& error) {
        // Gives the failure the place of the table in its source.
        node.Refuse(error.what());
    }
    reader.CheckDestinations(data);
    reader.Rewrite(data);
    job.Write({std::string(Table::kKind), key}, data.Dump());
}

class TableCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override {
        return {".table.yaml", ".tables.yaml", std::string(kRowsSuffix)};
    }
    std::vector<std::string> Code() const override { return {}; }

    void PlanSource(const Source& source, Plan& plan) const override {
        if (source.path.ends_with(".table.yaml")) {
            PlanTable(source.Key(), source.Yaml(), plan);
        } else if (source.path.ends_with(".tables.yaml")) {
            for (const auto& [name, node] : source.Yaml().Members())
                PlanTable(source.KeyOf(name), node, plan);
        } else {
            // The hash covers `into` alone because the job looks at nothing else in the file. The
            // reference must stay valid until the job has run.
            const Json& into = Require(source.Yaml(), "into");
            plan.Add(
                {.hash = Hash().Add(into), .run = [&into](Job& job) { job.Locate(Table::kKind, into); }});
        }
    }

private:
    static void PlanTable(const std::string& key, const Json& node, Plan& plan) {
        plan.Add({.assets = {{std::string(Table::kKind), key}},
                  .hash = Hash().Add(node),
                  .onMainThread = true,
                  .run = [key, &node](Job& job) { BakeTable(key, node, job); }});
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(TableCompiler);

}  // namespace mibbo::bake
