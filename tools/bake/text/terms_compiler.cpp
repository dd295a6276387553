/*
 * Merges the terms of all sources into one table and ships the installed fonts beside it.
 * PlanTogether plans an item for each of the two, and the work waits until an item runs. A refused
 * term is reported and the rest are still checked, so one run can show several mistakes.
 */
#include "bake/compiler.h"
#include "engine/storage/files.h"
#include "engine/text/fonts.h"
#include "engine/text/terms.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kSuffix = ".terms.yaml";
const AssetName kTable{std::string(Terms::kAssetName), std::string(Terms::kAssetName)};

void CheckTerm(const std::string& term, const Json& texts) {
    std::vector<std::string_view> codes;
    for (const auto& language : Terms::kLanguages) codes.push_back(language.code);
    CheckKeys(texts, codes);
    for (const auto& language : Terms::kLanguages) {
        if (!language.required && !texts.Has(language.code)) continue;
        const Json& text = texts[language.code];
        // A required language gets here even when its key is absent, while an optional one is
        // checked only if given.
        if (!text.IsString())
            throw Refusal(texts, fmt::format("'{}' needs a text for {}", term, language.code));
        const std::string missing = Fonts::Undrawable(text.AsString());
        if (!missing.empty()) throw Refusal(text, "no font draws " + missing);
    }
}

void GatherTerms(Job& job) {
    // The pointers lead into the parsed sources, which must outlive this map. Its sorting puts the
    // table in the order of the terms, whatever the order of the files.
    std::map<std::string, const Json*> terms;
    for (const Source* source : job.Sources(kSuffix)) {
        for (const auto& [term, texts] : source->Yaml().Members()) {
            try {
                CheckTerm(term, texts);
                // A known term leaves the first entry in place, so the message can name the file
                // that had it first.
                const auto [first, isNew] = terms.emplace(term, &texts);
                if (!isNew)
                    throw Refusal(texts,
                                  fmt::format("'{}' is also in {}", term, first->second->Where().File()));
            } catch (const Refusal& refusal) {
                job.Report(refusal);
            }
        }
    }
    Json::Object table;
    for (const auto& [term, texts] : terms) table.emplace_back(term, *texts);
    job.Write(kTable, Json(std::move(table)).Dump());
}

Item FontsItem() {
    Item item{.shipsFiles = true};
    for (const std::filesystem::path file : Fonts::kInstalledFiles) {
        // Path and size make up the hash. The contents are read when the item runs.
        item.hash.Add(fmt::format("{} {}", file.string(), std::filesystem::file_size(file)));
    }
    item.run = [](Job& job) {
        for (const std::filesystem::path file : Fonts::kInstalledFiles) {
            job.WriteSiteFile("fonts" / file.filename(), ReadWholeFile(file).value());
        }
    };
    return item;
}

/// All terms make one table, which ships with the app, as do the fonts that draw them.
class TermsCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {std::string(kSuffix)}; }
    std::vector<std::string> Code() const override { return {"tools/bake/text", "src/engine/text"}; }

    void PlanTogether(const std::vector<const Source*>& sources, Plan& plan) const override {
        if (sources.empty()) return;
        plan.Add({.assets = {kTable}, .run = GatherTerms});
        plan.Add(FontsItem());
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(TermsCompiler);

}  // namespace mibbo::bake
