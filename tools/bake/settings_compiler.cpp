/*
 * Checks the settings files and answers questions about them. PlanSource adds nothing to the plan
 * and only refuses what is malformed. DeliveryOf and UnbuiltNames read the files through
 * SettingsAt and fall back to defaults, so a file that was refused does not stop them as well.
 */
#include "bake/settings_compiler.h"

namespace mibbo::bake {
namespace {

/// Null for a file that is absent, or malformed and so refused already.
Json SettingsAt(const std::string& path, Content& content) {
    const Source* source = content.FindSource(path);
    try {
        return source ? source->Yaml() : Json();
    } catch (const DataError&) {
        return {};
    }
}

class SettingsCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override {
        return {"palette.yaml", "unbuilt.yaml", "/bundle.yaml"};
    }
    std::vector<std::string> Code() const override { return {}; }

    void PlanSource(const Source& source, Plan& /*plan*/) const override {
        const Json& yaml = source.Yaml();
        // A bundle.yaml may lie in any folder and is known by its name. The other two are compared
        // by their whole path, so a palette.yaml in a subfolder ends in the refusal below.
        if (source.name == "bundle") {
            CheckKeys(yaml, {"shipped", "label"});
            // The value is dropped, as the call serves only to check the type.
            if (yaml.Has("shipped")) yaml["shipped"].AsBool();
            if (yaml.Has("label")) yaml["label"].AsString();
        } else if (source.path == "palette.yaml") {
            for (const auto& [name, hex] : yaml.Members()) {
                if (!Color::FromHex(hex.StringOr())) hex.Refuse("expected \"#rrggbb\", in quotes");
            }
        } else if (source.path == "unbuilt.yaml") {
            for (const Json& name : yaml.Items()) name.AsString();
        } else {
            throw Refusal(source.path, 0, "there is one such list, at the top of content/");
        }
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(SettingsCompiler);

FolderDelivery DeliveryOf(std::string folder, Content& content) {
    FolderDelivery delivery{.shipped = folder.empty()};
    // For a/b/c this tries a/b/c, a/b and a, and never the top itself. The first file found
    // decides alone: a key it lacks gets the default, not the value from a folder further up.
    for (; !folder.empty(); folder = std::filesystem::path(folder).parent_path()) {
        const Json settings = SettingsAt(folder + "/bundle.yaml", content);
        if (settings.IsObject())
            return {settings["shipped"].BoolOr(false), settings["label"].StringOr(delivery.label)};
    }
    return delivery;
}

std::vector<std::string> UnbuiltNames(Content& content) {
    const Json list = SettingsAt("unbuilt.yaml", content);
    std::vector<std::string> names;
    // A list that is absent or malformed counts as empty.
    if (!list.IsArray()) return names;
    for (const Json& name : list.Items()) names.push_back(name.StringOr());
    return names;
}

}  // namespace mibbo::bake
