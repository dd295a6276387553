#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/spawn/scene_flow.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::shell {

/// What the buttons of the developers' scene "ShellWorkbench" call.
class Workbench final : public Component {
public:
    static void Describe(Fields<Workbench>& fields) {
        fields("skeletonSceneName", &Workbench::skeletonSceneName);
        fields.Call("ArriveAt", &Workbench::ArriveAt);
        fields.Call("Praise", &Workbench::Praise);
        fields.Call("OpenSkeleton", &Workbench::OpenSkeleton);
    }

    void ArriveAt(const std::string& spawnKey) { SceneFlow::Go(Scenes::CurrentName(), spawnKey); }

    void Praise(float autoCloseSeconds) {
        PraiseMotionPanelCtrl::ShowPraiseMotionPanel(CommonConstant::GameName::Tracing, autoCloseSeconds, {},
                                                     [] { SceneFlow::GoDefault(Scenes::CurrentName()); });
    }

    /// The smallest game of the kit, which no child can reach, and whose Home leads back here.
    void OpenSkeleton() { TransitionManager::Instance()->LoadLevel(skeletonSceneName); }

private:
    std::string skeletonSceneName;
};

MIBBO_REGISTER(Workbench);

}  // namespace mibbo::shell
