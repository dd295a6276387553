#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace mibbo {
class Model;
}

namespace mibbo::bake {

/// A scene object while its templates, models and overrides are being put together.
struct DraftObject {
    /// The model's nodes as objects, with a renderer for each mesh. `reference` is its full key.
    static DraftObject FromModel(const Model& model, const Json& reference);

    /// `key` is the type, with "#2" for a second one. Fields are laid over those already there;
    /// `false` removes the component.
    void SetComponent(const std::string& key, const Json& fields);
    /// The objects below this one whose paths end in `tail`; '*' stands for any letters.
    std::vector<DraftObject*> Parts(std::string_view tail);
    /// Every name below this one.
    std::vector<std::string> PartNames() const;

    /// In the form that `ObjectBuilder` reads.
    Json ToJson() const;

    /// name, at, turn, scale, tag, layer and active.
    Json properties = Json::Object{};
    Json components = Json::Object{};
    std::vector<DraftObject> children;
    /// Left out of the result, with all that is under it.
    bool removed = false;
};

}  // namespace mibbo::bake
