/*
 * Plays a clip through OrvSoundManager when a button is clicked. A clip set in content is
 * connected by OnCreate; from code, the static helpers add the component and SetButtonClickSound
 * stores and connects the clip.
 */
#include "framework/widgets/play_sound_handler.h"

#include "framework/resources/resources_manager.h"
#include "framework/sound/orv_sound_manager.h"

namespace mibbo::framework {

void PlaySoundHandler::Describe(Fields<PlaySoundHandler>& fields) {
    fields("m_clip", &PlaySoundHandler::m_clip);
}

void PlaySoundHandler::AddComponentButtonSound(Button& button, AudioType audioType) {
    button.Object().Add<PlaySoundHandler>().SetButtonClickSound(button, audioType);
}

void PlaySoundHandler::AddComponentButtonClickSound(Button& button) {
    AddComponentButtonSound(button, AudioType::BtnClick);
}

void PlaySoundHandler::OnCreate() {
    Button* button = Object().Find<Button>();
    // Without a clip from content nothing is connected here, and the handler waits for
    // SetButtonClickSound.
    if (button && m_clip) SetButtonClickSound(*button, m_clip);
}

void PlaySoundHandler::SetButtonClickSound(Button& button, Asset<Sound> clip) {
    m_clip = std::move(clip);
    // A button can be given another clip later. Without this, each call would add one more Play to
    // every click.
    button.onClick.Disconnect(this);
    button.onClick.Connect(this, [this] { Play(); });
}

void PlaySoundHandler::SetButtonClickSound(Button& button, AudioType audioType) {
    if (ResourcesManager::Exist())
        SetButtonClickSound(button, ResourcesManager::I()->GetAudioClip(audioType));
}

void PlaySoundHandler::Play() const {
    const Ref<OrvSoundManager> sounds = OrvSoundManager::Instance();
    if (sounds && m_clip) sounds->PlaySound(m_clip);
}

MIBBO_REGISTER(PlaySoundHandler);

}  // namespace mibbo::framework
