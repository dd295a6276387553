/*
 * Resolves the references and colours met while fields are read, and notes the replacement text
 * under the address of the JSON value it came from. `Rewrite` later walks the same tree and puts
 * the texts in. The tree must therefore not be copied, moved or changed between the two.
 * `CheckDestinations` is a walk of its own that goes by field names and notes nothing.
 */
#include "bake/scene/checking_reader.h"

#include <fmt/format.h>

#include "bake/settings_compiler.h"
#include "engine/assets/assets.h"
#include "engine/scene/table.h"
#include "engine/scene/template.h"

namespace mibbo::bake {
namespace {

// Has a key but no content, so the reader gets an asset without loading one.
template <class T>
std::shared_ptr<const AssetData> StandIn(const std::string& key) {
    const auto asset = std::make_shared<T>();
    asset->key = key;
    return asset;
}

// Case matters: `nextSceneName` fits the ending, while plain `sceneName` does not and needs its
// own test.
bool NamesSceneOrGame(std::string_view field) {
    return field == "sceneName" || field == "dataKey" || field == "sceneToLoadName" ||
           field.ends_with("SceneName") || field.ends_with("_sceneName") || field.ends_with("SceneKey");
}

}  // namespace

std::shared_ptr<const AssetData> CheckingReader::ReadAsset(const AssetKind& kind, const Json& reference) {
    const bool unbuilt = IsListed(reference.AsString(), UnbuiltNames(job));
    // A listed name that does exist is read like any other. Otherwise nothing is noted, and the
    // text stays as written.
    if (unbuilt && !job.Find(kind.name, reference.AsString(), FolderOf(reference))) return nullptr;

    const std::string key = job.Resolve(kind.name, reference);
    rewritten[&reference] = key;
    // These may refer back to whoever refers to them, and are checked in their own right.
    if (kind.name == Template::kKind) return StandIn<Template>(key);
    if (kind.name == SceneData::kKind) return StandIn<SceneData>(key);

    job.Need({std::string(kind.name), key});
    auto asset = Assets::Load(kind, key);
    if (!asset) reference.Refuse("'" + key + "' cannot be loaded");
    return asset;
}

std::string CheckingReader::ReadKeyStem(const AssetKind& kind, const Json& reference,
                                        std::string_view ending) {
    // Looks up the name with its ending, then cuts the ending off again. For `star` and `_on`, if
    // `star_on` is found as `ui/star_on`, the stem is `ui/star`. The copied position lets a
    // refusal point at the reference.
    Json member = reference.AsString() + std::string(ending);
    member.SetWhere(reference.Where());
    const std::string key = job.Locate(kind.name, member);
    return rewritten[&reference] = key.substr(0, key.size() - ending.size());
}

Color CheckingReader::ReadColor(const Json& text) {
    const Color color = job.ReadColor(text);
    rewritten[&text] = color.ToHex();
    return color;
}

void CheckingReader::CheckDestinations(const Json& data) {
    if (data.IsArray()) {
        for (const Json& item : data.Items()) CheckDestinations(item);
    } else if (data.IsObject()) {
        // A matching field that holds no text, such as a list, is searched further instead.
        for (const auto& [field, value] : data.Members())
            NamesSceneOrGame(field) && value.IsString() ? CheckDestination(value) : CheckDestinations(value);
    }
}

void CheckingReader::CheckDestination(const Json& text) {
    constexpr std::string_view kHostedGame = "gameplayer_";
    std::string_view name = text.AsString();
    // `gameplayer_chess` is looked up as `chess`. A name that is empty, or becomes so here, passes
    // unchecked.
    if (name.starts_with(kHostedGame)) name.remove_prefix(kHostedGame.size());
    if (name.empty() || IsListed(name, UnbuiltNames(job))) return;
    if (job.Find(SceneData::kKind, name, FolderOf(text)) || job.Find(Table::kKind, name, FolderOf(text)))
        return;
    text.Refuse(fmt::format("there is no scene or game '{}', and unbuilt.yaml does not list it", name));
}

void CheckingReader::Rewrite(Json& data) const {
    if (data.IsArray()) {
        for (Json& item : data.Items()) Rewrite(item);
    } else if (data.IsObject()) {
        // Arrays and objects are walked but never replaced themselves, so the addresses of the
        // values below them still match.
        for (auto& [name, member] : data.Members()) Rewrite(member);
    } else if (const auto found = rewritten.find(&data); found != rewritten.end()) {
        data = found->second;
    }
}

}  // namespace mibbo::bake
