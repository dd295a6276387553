#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/spawn/scene_flow.h"

namespace mibbo::shell {

/// What the buttons of the developers' scene "ShellWorkbench" call.
class Workbench final : public Component {
public:
    static void Describe(Fields<Workbench>& fields) {
        fields.Call("ArriveAt", &Workbench::ArriveAt);
        fields.Call("Praise", &Workbench::Praise);
    }

    void ArriveAt(const std::string& spawnKey) { SceneFlow::Go(Scenes::CurrentName(), spawnKey); }

    void Praise(float autoCloseSeconds) {
        PraiseMotionPanelCtrl::ShowPraiseMotionPanel(CommonConstant::GameName::Tracing, autoCloseSeconds, {},
                                                     [] { SceneFlow::GoDefault(Scenes::CurrentName()); });
    }
};

MIBBO_REGISTER(Workbench);

}  // namespace mibbo::shell
