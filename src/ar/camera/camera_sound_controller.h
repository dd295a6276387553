#pragma once

// The camera's own player: one effect at a time, a new one cutting off the last, and a tune for the kind of
// filter on the face. All of it stops as the camera closes.

#include "ar/camera/effect_data.h"
#include "shell/games/game_sounds.h"

namespace mibbo::ar::camera {

namespace CameraSoundNames {
inline constexpr char BGM_CAMERA[] = "camera_bgm";
inline constexpr char CAMERA_TAP[] = "camera_tap";
inline constexpr char CAMERA_SHUTTER[] = "camera_shutter";
inline constexpr char CAMERA_CHOICE[] = "camera_choice";
inline constexpr char BUTTON_COMMON[] = "button";
}  // namespace CameraSoundNames

class CameraSoundController final : public Component {
public:
    static void Describe(Fields<CameraSoundController>& fields);
    static Ref<CameraSoundController> Instance() { return instance; }

    /// An effect of the scene's table; nothing for a name it lacks.
    void PlaySound(std::string_view clipName);
    void PlaySound(const Asset<Sound>& clip);
    /// The tune for that kind of filter; the one playing goes on when it is the same.
    void PlayBGM(EffectType filterType);
    void StopBGM();
    /// The tune playing, or empty.
    const std::string& CurrentBGM() const { return bgm; }

    static std::string BGMName(EffectType filterType);

private:
    void OnCreate() override;
    void OnDestroy() override;

    inline static Ref<CameraSoundController> instance;
    shell::GameSounds sounds{*this};
    std::string lastEffect;
    std::string bgm;
};

}  // namespace mibbo::ar::camera
