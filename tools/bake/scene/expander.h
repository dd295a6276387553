#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/compiler.h"
#include "bake/scene/draft_object.h"
#include "bake/scene/parameters.h"

namespace mibbo::bake {

/// The source of every template, by key.
using TemplateSources = std::map<std::string, const Json*>;

/// Turns objects as they are written (content/docs/scenes.md) into plain trees. A mistake in one
/// object is reported to the job, and the others are still expanded. Main thread only.
class Expander final {
public:
    Expander(const TemplateSources& templates, Job& job) : templates(templates), job(job) {}

    DraftObject Scene(const Json& node, const std::string& name);
    /// `arguments` replace the defaults of its parameters.
    DraftObject Instance(const std::string& key, const Json& arguments, const Json& where);

private:
    DraftObject Object(const Json& node, const Parameters& parameters);
    DraftObject Base(const Json& node, const Parameters& parameters);
    void Apply(const Json& node, const Parameters& parameters, DraftObject& object);
    void ApplyParts(const Json& parts, const Parameters& parameters, DraftObject& object);
    void AddChildren(const Json& list, const Parameters& parameters, DraftObject& parent);

    const TemplateSources& templates;
    Job& job;
    std::vector<std::string> expanding;
};

}  // namespace mibbo::bake
