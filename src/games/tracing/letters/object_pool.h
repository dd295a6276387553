#pragma once

// Lends out copies of named templates and takes them back, so that the covers, tools and endings of one
// letter after another are made once. A copy given back is queued again only in the next frame.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo::games::letters {

class ObjectPool final : public Component {
public:
    static void Describe(Fields<ObjectPool>& fields);

    /// An active copy, under the pool, or null.
    SceneObject* Get(const std::string& templateName);
    void Return(const std::string& templateName, SceneObject* object);
    void CleanPool(const std::string& templateName);
    void CleanAllPools();
    void DestroyAllPools();
    /// How many copies wait under that name.
    int Idle(const std::string& templateName) const;

    std::vector<Asset<Template>> templates;
    int initialSize = 1;

private:
    void OnCreate() override { InitializePools(); }
    void OnDestroy() override { DestroyAllPools(); }
    void InitializePools();
    SceneObject& Make(const Asset<Template>& from);
    Routine Requeue(std::string templateName, Ref<SceneObject> object);

    std::map<std::string, std::deque<Ref<SceneObject>>> poolDict;
    std::map<std::string, Asset<Template>> templateDict;
};

}  // namespace mibbo::games::letters
