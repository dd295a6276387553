#pragma once

#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

/// Each is the name of a scene.
enum class SceneName { GameBegin, Home, SelectAnimal, Creation, Zoo };
MIBBO_ENUM(SceneName, GameBegin, Home, SelectAnimal, Creation, Zoo);

/// The game framework's loader for its own set of scenes.
class SceneMgr final : public Kx::Singleton<SceneMgr> {
public:
    /// Sends "OpenLoading" on the bus first.
    static SceneLoad LoadScene(SceneName sceneName);
};

}  // namespace mibbo::framework
