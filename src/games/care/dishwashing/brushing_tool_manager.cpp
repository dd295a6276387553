/*
 * Swaps the sponge at work for the one at rest, and starts or stops its bubbles to match.
 */
#include "games/care/dishwashing/brushing_tool_manager.h"

#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"

namespace mibbo::games::dishwashing {

MIBBO_REGISTER(BrushingToolManager);

void BrushingToolManager::Describe(Fields<BrushingToolManager>& fields) {
    fields("brushingTool", &BrushingToolManager::brushingTool).Required();
    fields("bubbleParticleSystem", &BrushingToolManager::bubbleParticleSystem).Required();
    fields("brushingToolModel", &BrushingToolManager::brushingToolModel).Required();
    fields("landingBrush", &BrushingToolManager::landingBrush).Required();
}

void BrushingToolManager::OnCreate() {
    // The tool returns to this place each time it is put away, so it must already stand there when
    // this is created.
    startPosition = brushingTool->Position();
}

void BrushingToolManager::ActivateBrushingTool(bool isActive) {
    brushingToolModel->SetActive(isActive);
    landingBrush->SetActive(!isActive);
    if (isActive) {
        // Without a game instance only the sound is left out.
        if (const Ref<WashDishGameManager> game = WashDishGameManager::Instance())
            game->sounds.Play(WashDishSoundDataManager::SPONGE_APPEAR);
        bubbleParticleSystem->Play();
    } else {
        InitializeThePosition();
        // Ends the flow of new bubbles; IsActivateBrushingParticle stays false until the last one
        // has gone.
        bubbleParticleSystem->Stop();
    }
}

void BrushingToolManager::InitializeThePosition() {
    brushingTool->SetPosition(startPosition);
}

}  // namespace mibbo::games::dishwashing
