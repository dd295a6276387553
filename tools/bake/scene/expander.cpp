/*
 * Expands written objects by recursion. `Object` gets a base, which is empty, a model or another
 * template, and `Apply` lays the node's own keys over it, then its changes to parts, then its
 * children, which go through `Object` again. Parameters are handed down unchanged, and each
 * repeated copy gets a set of its own. Mistakes travel as `DataError` to the nearest handler,
 * around a single key or a single child, which reports them and lets the loop go on.
 */
#include "bake/scene/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/scene/type_info.h"

namespace mibbo::bake {
namespace {

constexpr int kMostRepeats = 1000;
constexpr std::array<std::string_view, 7> kProperties{"name", "at",    "turn",  "scale",
                                                      "tag",  "layer", "active"};

// A key that starts with `$` counts as a component because its type is known only once it is
// filled in; `Apply` checks the type then. For an empty key, `key[0]` is the null character, which
// is neither.
bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0])) || key.starts_with('$');
}

/// Refuses a key that is no property, no component and none of `more`.
void CheckObjectKeys(const Json& node, std::initializer_list<std::string_view> more) {
    if (!node.IsObject()) node.Refuse("expected an object: a map with a name, components and so on");
    std::vector<std::string_view> allowed(kProperties.begin(), kProperties.end());
    allowed.insert(allowed.end(), {"children", "parts"});
    allowed.insert(allowed.end(), more);
    for (const auto& [key, value] : node.Members()) {
        // Passes on just the one unknown key, as `CheckKeys` would also see the component keys if
        // given the whole node.
        if (!IsComponentKey(key) && std::ranges::count(allowed, key) == 0)
            CheckKeys(Json::Object{{key, value}}, allowed);
    }
}

void CheckComponentType(const std::string& key, const Json& where) {
    // `Light#2` is looked up as `Light`.
    const std::string name = key.substr(0, key.find('#'));
    if (Types::Find(name)) return;
    std::vector<std::string> known;
    for (const TypeInfo* type : Types::All()) known.push_back(type->name);
    where.Refuse(fmt::format("unknown component '{}'{}", name, Suggestion(name, known)));
}

/// A default may use the parameters before it.
Parameters Declared(const Json& defaults, const Json& arguments) {
    // Filled in the order of declaration. With the defaults w = 4 and h = `$w`, an argument w = 6
    // makes h 6 too. Arguments are taken as they are, since `Base` has already filled them with
    // the caller's parameters.
    Parameters parameters;
    std::vector<std::string_view> names;
    for (const auto& [name, fallback] : defaults.Members()) {
        names.push_back(name);
        parameters.Set(name, arguments.Has(name) ? arguments[name] : parameters.Fill(fallback));
    }
    // Waits until `names` is complete; an argument that matches no declared parameter is then
    // refused.
    if (!arguments.IsNull()) CheckKeys(arguments, names);
    return parameters;
}

/// The parameters of each copy that `repeat` or `each` asks for.
std::vector<Parameters> Copies(const Json& node, const Parameters& outer) {
    if (!node.Has("repeat") && !node.Has("each")) return {outer};
    if (node.Has("repeat") && node.Has("each")) node.Refuse("give 'repeat' or 'each', not both");
    const Json items = outer.Fill(node["each"]);
    const int count =
        node.Has("each") ? static_cast<int>(items.Items().size()) : outer.Fill(node["repeat"]).AsInt();
    // The limit holds for the length of an `each` list too. 0 is allowed and gives no object at
    // all.
    if (count < 0 || count > kMostRepeats) node.Refuse(fmt::format("repeat 0 to {} times", kMostRepeats));

    std::vector<Parameters> copies;
    for (int index = 0; index < count; ++index) {
        // Each copy starts from the outer parameters and not from the copy before, so nothing
        // leaks from one to the next. For `repeat: 3` with `as: row`, `i` and `row` run 0, 1, 2
        // and `n` runs 1, 2, 3.
        Parameters& copy = copies.emplace_back(outer);
        copy.Set("i", index);
        copy.Set("n", index + 1);
        if (node.Has("as")) copy.Set(node["as"].AsString(), index);
        if (!node.Has("each")) continue;
        const Json& item = items.At(static_cast<std::size_t>(index));
        // With `each`, the name in `as` stands for the item, replacing the index set above.
        copy.Set(node["as"].StringOr("item"), item);
        if (!item.IsObject()) continue;
        // Set last, so an item's own field called `i` or `n` wins over the counter.
        for (const auto& [name, value] : item.Members()) copy.Set(name, value);
    }
    return copies;
}

// Null, false, 0 and empty text count as no. When both keys are given, both must agree. The
// conditions are filled with the parameters of one copy, so they can depend on its `i` or `item`.
bool IsWanted(const Json& node, const Parameters& parameters) {
    const auto holds = [&](const Json& condition) {
        const Json value = parameters.Fill(condition);
        return !value.IsNull() && value != Json(false) && value != Json(0) && value != Json("");
    };
    return (!node.Has("if") || holds(node["if"])) && (!node.Has("unless") || !holds(node["unless"]));
}

std::string LastName(const std::string& key) {
    // `ui/button` gives `button`. Without a slash, `npos + 1` wraps to 0 and the whole key is
    // kept.
    return key.substr(key.rfind('/') + 1);
}

}  // namespace

DraftObject Expander::Scene(const Json& node, const std::string& name) {
    CheckKeys(node, {"params", "objects"});
    DraftObject root;
    root.properties.Set("name", name);
    AddChildren(Require(node, "objects"), Declared(node["params"], {}), root);
    return root;
}

DraftObject Expander::Instance(const std::string& key, const Json& arguments, const Json& where) {
    // `expanding` holds the templates that are open around this one, not those already finished.
    // The same template may thus stand twice side by side, but not inside itself, which would
    // never end.
    if (std::ranges::count(expanding, key) > 0)
        where.Refuse(fmt::format("the template '{}' contains itself", key));
    const auto found = templates.find(key);
    if (found == templates.end()) where.Refuse(fmt::format("'{}' has no template source to expand", key));
    const Json& node = *found->second;
    job.FindSource(node.Where().File());
    CheckObjectKeys(node, {"params", "fragment", "template", "with", "model"});

    // The longer chain lives in a copy and ends with this call, also when something throws. The
    // templates and the job are references, so the copy shares them.
    Expander inner = *this;
    inner.expanding.push_back(key);
    // The template sees its own declared parameters and none of the caller's; values get in
    // through `with`.
    DraftObject object = inner.Object(node, Declared(node["params"], arguments));
    // Replaces a name that came from the template's own base. The object that uses the template
    // can still set another, as its keys are applied afterwards.
    if (!node.Has("name")) object.properties.Set("name", LastName(key));
    return object;
}

DraftObject Expander::Object(const Json& node, const Parameters& parameters) {
    // The base must come first, as `Apply` overrides what it finds there.
    DraftObject object = Base(node, parameters);
    Apply(node, parameters, object);
    return object;
}

DraftObject Expander::Base(const Json& node, const Parameters& parameters) {
    const Json templateName = parameters.Fill(node["template"]);
    Json modelName = parameters.Fill(node["model"]);
    if (!templateName.IsNull()) {
        if (!modelName.IsNull()) modelName.Refuse("give 'template' or 'model', not both");
        return Instance(job.Locate("template", templateName), parameters.Fill(node["with"]), templateName);
    }
    if (node.Has("with")) node["with"].Refuse("'with' goes with 'template'");
    // Without a base there is no name either, so the node has to give one; `AddChildren` checks
    // that.
    if (modelName.IsNull()) return {};

    const std::string key = job.Locate(Model::kKind, modelName);
    job.Need({std::string(Model::kKind), key});
    Json reference = key;
    // Lets a refusal about the model point at the place where it was written.
    reference.SetWhere(modelName.Where());
    DraftObject object = DraftObject::FromModel(*Assets::Load<Model>(key), reference);
    object.properties.Set("name", LastName(key));
    return object;
}

void Expander::Apply(const Json& node, const Parameters& parameters, DraftObject& object) {
    for (const auto& [key, value] : node.Members()) {
        // Caught for each key, so one bad component does not hide mistakes in the next.
        try {
            if (IsComponentKey(key)) {
                const std::string type = parameters.FillText(key, value);
                CheckComponentType(type, value);
                object.SetComponent(type, parameters.Fill(value));
            } else if (std::ranges::count(kProperties, key) > 0) {
                object.properties.Set(key, parameters.Fill(value));
            }
        } catch (const DataError& error) {
            job.Report(error);
        }
    }
    // Parts come before children, so a pattern reaches what the base brought along but not the
    // children that this same node adds.
    ApplyParts(node["parts"], parameters, object);
    AddChildren(node["children"], parameters, object);
}

void Expander::ApplyParts(const Json& parts, const Parameters& parameters, DraftObject& object) {
    for (const auto& [key, changes] : parts.Members()) {
        const std::string tail = parameters.FillText(key, changes);
        const auto found = object.Parts(tail);
        if (found.empty()) {
            job.Report(Refusal(
                changes, fmt::format("there is no part '{}'{}", tail, Suggestion(tail, object.PartNames()))));
        } else if (found.size() > 1 && tail.find('*') == std::string::npos) {
            job.Report(Refusal(
                changes, fmt::format("{0} parts are called '{1}': give more of the path, or '{1}*' for all",
                                     found.size(), tail)));
        }
        for (DraftObject* part : found) {
            part->removed = changes == Json(false);
            // Nothing else can be changed on a removed part, as `false` has no keys to apply.
            if (part->removed) continue;
            CheckObjectKeys(changes, {});
            Apply(changes, parameters, *part);
        }
    }
}

void Expander::AddChildren(const Json& list, const Parameters& parameters, DraftObject& parent) {
    // The list may be a text that stands for a list among the parameters. `given` keeps the filled
    // list alive during the loop.
    const Json given = list.IsString() ? parameters.Fill(list) : Json();
    for (const Json& node : (list.IsString() ? given : list).Items()) {
        try {
            CheckObjectKeys(node, {"template", "with", "model", "repeat", "each", "as", "if", "unless"});
            for (const Parameters& copy : Copies(node, parameters)) {
                // Asked for each copy, so single copies of a repeated object can be left out.
                if (!IsWanted(node, copy)) continue;
                parent.children.push_back(Object(node, copy));
                // The name may also come from the template or model. The key alone is enough,
                // since a name that could not be filled in has been reported by `Apply`.
                const bool named = node.Has("name") || parent.children.back().properties.Has("name");
                // Throwing leaves the loop over the copies, so a nameless object repeated 50 times
                // is reported once.
                if (!named) node.Refuse("an object needs a name");
            }
        } catch (const DataError& error) {
            job.Report(error);
        }
    }
}

}  // namespace mibbo::bake
