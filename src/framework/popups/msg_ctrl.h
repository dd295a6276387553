#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

/// Makes the game framework's toast and pop-ups on the scene's main canvas, and keeps one of each for as long
/// as that lives. Each call answers with the widget's object, which is absent when there is no canvas.
namespace mibbo::framework::MsgCtrl {

using Action = std::function<void()>;

/// At the middle of `target`, if one is given. It replaces the toast that shows.
Ref<SceneObject> SetToast(std::string content, const Ref<SceneObject>& target, float duration);
Ref<SceneObject> GetToastNode(const Ref<SceneObject>& target);
void HideToast();

Ref<SceneObject> SetSysPop(std::string titleTxt, std::string bodyTxt, std::string agreeBtnStr,
                           std::string disagreeBtnStr, Action successCB = {}, Action failCB = {});
Ref<SceneObject> SetContentPop(std::string titleTxt, std::string bodyTxt, std::string confirmBtnStr,
                               std::string cancelBtnStr, Action successCB = {}, Action failCB = {});
Ref<SceneObject> GetSysPop();
Ref<SceneObject> GetContentPop();

void BringUIToFront(SceneObject& t);

}  // namespace mibbo::framework::MsgCtrl
