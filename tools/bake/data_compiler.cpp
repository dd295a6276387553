/*
 * Plans one item per file, whose job passes the bytes on unchanged or, for YAML, dumps the parsed
 * tree as JSON. The start of the path decides between a site file and an asset.
 */
#include "bake/compiler.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kSiteFolder = "site/";

/// Files that go out as they are: to the site from content/site/, else as assets of the kind "data".
class DataCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override {
        return {".csv", ".json", ".txt", ".bin", ".html", ".css", ".data.yaml"};
    }
    std::vector<std::string> Code() const override { return {"tools/bake/data_compiler.cpp"}; }

    void PlanSource(const Source& source, Plan& plan) const override {
        // The result is dropped: parsing here makes malformed JSON fail while planning.
        if (source.path.ends_with(".json")) Json::Parse(source.Bytes());
        const bool forSite = source.path.starts_with(kSiteFolder);
        Item item;
        if (!forSite) item.assets = {{"data", source.Key()}};
        item.hash.Add(source.Bytes());
        item.run = [&source, forSite](Job& job) {
            const bool isYaml = source.path.ends_with(".yaml");
            std::string bytes = isYaml ? source.Yaml().Dump() : source.Bytes();
            if (!forSite) return job.Write({"data", source.Key()}, std::move(bytes));
            const std::string path = isYaml ? source.Key() + ".json" : source.path;
            // The site folder itself is cut off: "site/a/b.data.yaml" has the key "site/a/b" and
            // goes out as "a/b.json".
            job.WriteSiteFile(path.substr(kSiteFolder.size()), std::move(bytes));
        };
        plan.Add(std::move(item));
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(DataCompiler);

}  // namespace mibbo::bake
