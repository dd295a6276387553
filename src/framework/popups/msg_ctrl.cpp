/*
 * Hands out one shared toast and one of each pop-up, making them from templates on first use. The
 * Set functions fetch the node and pass their arguments to its Init, which shows it. Pop-ups stay
 * under the canvas they were made on, whereas the toast is moved to the requested parent on each
 * call.
 */
#include "framework/popups/msg_ctrl.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/popups/panel_pop.h"
#include "framework/popups/toast.h"

namespace mibbo::framework::MsgCtrl {
namespace {

Ref<SceneObject> toastNode;
Ref<SceneObject> sysPopNode;
Ref<SceneObject> contentPopNode;

// The name wins over the tag, and the tag over whichever canvas the scene search returns.
Ref<SceneObject> MainCanvas() {
    if (const Ref<SceneObject> named = Scenes::Find("Canvas")) return named;
    if (const Ref<SceneObject> tagged = Scenes::FindWithTag("MainCanvas")) return tagged;
    const Ref<Canvas> any = Scenes::Find<Canvas>();
    return any ? &any->Object() : nullptr;
}

// `node` refers to one of the variables above, so a new instance is remembered there. Without a
// canvas it stays empty, and the next call tries again.
Ref<SceneObject> GetPop(Ref<SceneObject>& node, std::string_view path) {
    if (node) return node;
    if (const Ref<SceneObject> canvas = MainCanvas())
        node = Assets::Load<Template>(path)->Instantiate(&*canvas);
    return node;
}

Ref<SceneObject> Open(const Ref<SceneObject>& node, auto... arguments) {
    if (!node) return nullptr;
    // A pop-up that was answered is left inactive, so it is switched on before Init, which ends by
    // showing it.
    node->SetActive(true);
    node->Get<PanelPop>()->Init(std::move(arguments)...);
    return node;
}

}  // namespace

Ref<SceneObject> SetToast(std::string content, const Ref<SceneObject>& target, float duration) {
    const Ref<SceneObject> node = GetToastNode(target);
    if (node) node->Get<Toast>()->Init(std::move(content), duration);
    return node;
}

Ref<SceneObject> GetToastNode(const Ref<SceneObject>& target) {
    const Ref<SceneObject> parent = target ? target : MainCanvas();
    if (!parent) return nullptr;
    if (!toastNode) toastNode = Assets::Load<Template>("Prefab/Toast")->Instantiate(&*parent);
    // A kept toast may still hang below an earlier target, so the parent is set even when nothing
    // was created.
    toastNode->SetParent(&*parent, Keep::LocalPose);
    toastNode->SetAsLastSibling();
    // Without a target the toast keeps the local position it last had.
    if (target) toastNode->SetLocalPosition(Vec3{0});
    return toastNode;
}

void HideToast() {
    if (toastNode && toastNode->IsActiveSelf()) toastNode->Get<Toast>()->Hide();
}

Ref<SceneObject> SetSysPop(std::string titleTxt, std::string bodyTxt, std::string agreeBtnStr,
                           std::string disagreeBtnStr, Action successCB, Action failCB) {
    return Open(GetSysPop(), titleTxt, bodyTxt, agreeBtnStr, disagreeBtnStr, successCB, failCB);
}

Ref<SceneObject> SetContentPop(std::string titleTxt, std::string bodyTxt, std::string confirmBtnStr,
                               std::string cancelBtnStr, Action successCB, Action failCB) {
    return Open(GetContentPop(), titleTxt, bodyTxt, confirmBtnStr, cancelBtnStr, successCB, failCB);
}

Ref<SceneObject> GetSysPop() {
    return GetPop(sysPopNode, "Prefab/SysPop");
}

Ref<SceneObject> GetContentPop() {
    return GetPop(contentPopNode, "Prefab/ContentPop");
}

void BringUIToFront(SceneObject& t) {
    t.SetAsLastSibling();
}

}  // namespace mibbo::framework::MsgCtrl
