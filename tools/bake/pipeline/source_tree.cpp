/*
 * Offers a folder of source files by path or suffix, and reads colors with the help of its
 * palette. The constructor only lists the files; bytes, parsed YAML and fingerprint are each made
 * on first request and then kept, under a mutex per file. Later requests thus see the same
 * contents even if the file changes on disk.
 */
#include "bake/pipeline/source_tree.h"

#include <sstream>

#include "bake/files.h"

namespace mibbo::bake {
namespace {

// `amount` runs from 0 to 1. With white at 1, 1, 1, `dark` by 0.5 goes halfway to 0.16, 0, 0.2 and
// gives 0.58, 0.5, 0.6. An unknown change gives nothing.
std::optional<Color> Changed(Color color, const std::string& change, float amount) {
    if (change == "alpha") return color.WithAlpha(amount);
    const Vec3 rgb = color.ToVec4();
    if (change == "light") return Color::FromVec4({glm::mix(rgb, Vec3(1), amount), color.a});
    // Toward a deep violet, as the world's shadows are: toward black, yellow turns to olive.
    const Vec3 deep = rgb * rgb * Vec3(0.16F, 0.0F, 0.2F);
    if (change == "dark") return Color::FromVec4({glm::mix(rgb, deep, amount), color.a});
    return std::nullopt;
}

}  // namespace

class SourceTree::File final : public Source {
public:
    File(const std::filesystem::path& root, const std::filesystem::path& file) : file(file) {
        const auto relative = file.lexically_relative(root);
        path = relative.string();
        folder = relative.parent_path().string();
        name = relative.filename().string();
        // Cut at the first dot: `ui/button.frag.glsl` has the name `button`.
        name = name.substr(0, name.find('.'));
    }

    const std::string& Bytes() const override {
        const std::scoped_lock lock(mutex);
        if (!bytes) bytes = ReadWholeFile(file);
        // A failed read is not remembered, so the next call tries again.
        if (!bytes) throw Refusal(path, 0, "cannot be read");
        return *bytes;
    }

    const Json& Yaml() const override {
        const std::scoped_lock lock(mutex);
        if (!yaml) yaml = ParseYaml(Bytes(), path);
        return *yaml;
    }

    const std::string& Fingerprint() const {
        const std::scoped_lock lock(mutex);
        if (fingerprint.empty()) fingerprint = Hash().Add(Bytes()).Hex();
        return fingerprint;
    }

private:
    std::filesystem::path file;
    // Recursive, because Yaml and Fingerprint call Bytes with the lock held.
    mutable std::recursive_mutex mutex;
    mutable std::optional<std::string> bytes;
    mutable std::optional<Json> yaml;
    mutable std::string fingerprint;
};

SourceTree::SourceTree(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto fileName = entry.path().filename().string();
        const bool forPeople =
            fileName.ends_with(".md") || fileName.starts_with('.') || fileName.ends_with('~');
        if (forPeople || !entry.is_regular_file()) continue;
        auto file = std::make_unique<File>(root, entry.path());
        // The key is copied from the File, whose address stays the same when its pointer moves.
        files.emplace(file->path, std::move(file));
    }
}

// Defaulted here, where File is complete, as deleting one requires.
SourceTree::~SourceTree() = default;

const Source* SourceTree::FindSource(std::string_view path) {
    const auto found = files.find(path);
    return found == files.end() ? nullptr : found->second.get();
}

std::vector<const Source*> SourceTree::Sources(std::string_view suffix) {
    std::vector<const Source*> sources;
    for (const auto& [path, file] : files) {
        if (path.ends_with(suffix)) sources.push_back(file.get());
    }
    return sources;
}

std::optional<Color> SourceTree::FindColor(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string base;
    words >> base;
    if (const Source* palette = FindSource("palette.yaml"); palette && !base.starts_with('#')) {
        base = palette->Yaml()[base].StringOr();
    }
    auto color = Color::FromHex(base);
    // In `gold dark 20 alpha 50`, gold is darkened by 0.2 and the result given alpha 0.5. A change
    // without a number from 0 to 100, or an unknown one, makes the whole text no color.
    for (std::string change; color && words >> change;) {
        float percent = 0;
        if (!(words >> percent) || percent < 0 || percent > 100) return std::nullopt;
        color = Changed(*color, change, percent / 100);
    }
    return color;
}

std::string SourceTree::Fingerprint(std::string_view path) const {
    const auto found = files.find(path);
    return found == files.end() ? "" : found->second->Fingerprint();
}

}  // namespace mibbo::bake
