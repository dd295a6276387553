#include "engine/audio/audio_source.h"

namespace mibbo::devtools {

/// Opens the shop's first phase, setting up, with its tune.
class GameController final : public Component {
public:
    static void Describe(Fields<GameController>& fields) {
        fields("audioSource", &GameController::audioSource).Required();
        fields("phaseOneBg", &GameController::phaseOneBg).Required();
    }

private:
    void OnStart() override {
        audioSource->SetClip(phaseOneBg);
        audioSource->loop = true;
        audioSource->Play();
    }

    Ref<AudioSource> audioSource;
    Asset<Sound> phaseOneBg;
};

MIBBO_REGISTER(GameController);

}  // namespace mibbo::devtools
