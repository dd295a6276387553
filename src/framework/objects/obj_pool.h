#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace mibbo::framework {

/// Copies of one template, for lists that are filled again and again. As a field: `{objTemplate: name}`.
/// Members are the pool's to destroy.
struct ObjPool {
    using Objects = std::vector<Ref<SceneObject>>;

    static void Describe(Fields<ObjPool>& fields);

    /// The member that has been free for longest, which keeps its parent, or else a new one under `parent`.
    SceneObject& GetObj(SceneObject* parent, bool initActive = true);
    /// One that is already free is ignored.
    void Recycle(Ref<SceneObject> obj);
    /// Ignores an index outside `inUseList`.
    void RecycleAt(int index);
    /// Empties the list.
    void RecycleList(Objects& list);
    void RecycleAll() { RecycleList(inUseList); }
    /// Destroys every member.
    void Clear();

    Asset<Template> objTemplate;
    Objects poolList;
    Objects inUseList;
};

}  // namespace mibbo::framework
