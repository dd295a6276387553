/*
 * Moves objects between a free list and an in-use list, and copies the template when no free one
 * is left. GetObj takes from the front and Recycle adds at the back.
 */
#include "framework/objects/obj_pool.h"

#include <algorithm>

namespace mibbo::framework {

void ObjPool::Describe(Fields<ObjPool>& fields) {
    fields("objTemplate", &ObjPool::objTemplate);
}

SceneObject& ObjPool::GetObj(SceneObject* parent, bool initActive) {
    Ref<SceneObject> member;
    // Free members may have been destroyed elsewhere; their dead references are dropped here.
    while (!member && !poolList.empty()) {
        member = poolList.front();
        poolList.erase(poolList.begin());
    }
    if (!member) member = objTemplate->Instantiate(parent);
    inUseList.push_back(member);
    member->SetActive(initActive);
    return *member;
}

// Taken by value, because RecycleAt passes an element of the very list that the first line erases
// from.
void ObjPool::Recycle(Ref<SceneObject> obj) {
    std::erase(inUseList, obj);
    if (!obj || std::ranges::find(poolList, obj) != poolList.end()) return;
    poolList.push_back(obj);
    obj->SetActive(false);
}

void ObjPool::RecycleAt(int index) {
    if (index >= 0 && index < std::ssize(inUseList)) Recycle(inUseList[index]);
}

void ObjPool::RecycleList(Objects& list) {
    // The list is emptied before the loop, since Recycle erases from `inUseList`, which may be
    // this list.
    for (const Ref<SceneObject>& obj : std::exchange(list, {})) Recycle(obj);
}

void ObjPool::Clear() {
    RecycleAll();
    for (; !poolList.empty(); poolList.pop_back()) {
        if (poolList.back()) poolList.back()->Destroy();
    }
}

}  // namespace mibbo::framework
