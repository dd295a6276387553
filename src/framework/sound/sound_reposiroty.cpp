/*
 * When the scene starts, passes its two sound tables to the one OrvSoundManager, which must
 * already exist by then because its instance is used without a test.
 */
#include "framework/sound/sound_reposiroty.h"

#include "framework/sound/orv_sound_manager.h"

namespace mibbo::framework {

void SoundReposiroty::Describe(Fields<SoundReposiroty>& fields) {
    fields("CurrentSceneSoundData", &SoundReposiroty::CurrentSceneSoundData);
    fields("CurrentSceneLocSoundData", &SoundReposiroty::CurrentSceneLocSoundData);
}
MIBBO_REGISTER(SoundReposiroty);

void SoundReposiroty::OnStart() {
    OrvSoundManager::Instance()->SetCurrentSoundData(CurrentSceneSoundData, CurrentSceneLocSoundData);
}

}  // namespace mibbo::framework
