#include "app/start_up.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "services/start_up.h"

namespace mibbo::app {

void StartUp(const Options& options) {
    const std::string scene = options.scene.empty() ? "Intro_Scene" : options.scene;
    if (!Assets::Exists<SceneData>(scene)) throw std::invalid_argument("there is no scene " + scene);
    services::StartUp();
    Scenes::Load(scene);
}

bool IsIdle() {
    return !Scenes::IsLoading();
}

}  // namespace mibbo::app
