/*
 * Starts loading a scene by its enum name, once the loading message has been sent.
 */
#include "framework/resources/scene_mgr.h"

#include "framework/messages/msg.h"

namespace mibbo::framework {

SceneLoad SceneMgr::LoadScene(SceneName sceneName) {
    Msg::Send("OpenLoading");
    return Scenes::Load(EnumName(sceneName));
}

MIBBO_REGISTER(SceneMgr);

}  // namespace mibbo::framework
