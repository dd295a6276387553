/*
 * Creates a bubble from a template, hidden, under the first world-space canvas in the scene, then
 * moves and turns it every frame. With no such canvas no bubble is made, and the public methods do
 * nothing.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace mibbo::devtools {

/// A bubble over a character's head, on the scene's world-space canvas, that follows the character and
/// faces the camera.
class ReactionUI final : public Component {
public:
    static void Describe(Fields<ReactionUI>& fields) {
        fields("uiTemplate", &ReactionUI::uiTemplate).Required();
        fields("target", &ReactionUI::target).Required();
        fields.Call("ShowReactionUI", &ReactionUI::ShowReactionUI);
        fields.Call("HideReactionUI", &ReactionUI::HideReactionUI);
        fields.Call("DestroyReactionUI", &ReactionUI::DestroyReactionUI);
    }

    void ShowReactionUI() {
        if (ui) ui->SetActive(true);
    }
    void HideReactionUI() {
        if (ui) ui->SetActive(false);
    }
    void DestroyReactionUI() {
        if (ui) ui->Destroy();
    }
    void UpdateReactionSprite(const Asset<Picture>& picture) {
        // The picture belongs to the Image on the bubble's first child, so the template must keep
        // that child first.
        if (!ui || ui->Children().empty()) return;
        if (const Ref<Image> image = ui->Children().front()->Get<Image>()) image->picture = picture;
    }

private:
    void OnStart() override {
        cam = Camera::Main();
        for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
            if (canvas->mode != CanvasMode::World) continue;
            ui = &uiTemplate->Instantiate(&canvas->Object());
            // Starts hidden until ShowReactionUI is called.
            ui->SetActive(false);
            // Stops at the first match, so that only one bubble is made.
            return;
        }
    }

    // Done in the late update so that the bubble can take up the place the target has reached in
    // this frame.
    void OnLateUpdate() override {
        if (!ui || !cam) return;
        ui->SetPosition(target->Position());
        // Turned against the camera's view direction rather than towards its position, so the
        // bubble stays parallel to the screen even at its edge.
        ui->SetRotation(LookRotation(-cam->Object().Forward()));
    }

    Asset<Template> uiTemplate;
    Ref<SceneObject> target;
    Ref<SceneObject> ui;
    Ref<Camera> cam;
};

MIBBO_REGISTER(ReactionUI);

}  // namespace mibbo::devtools
