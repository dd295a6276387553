#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace mibbo {
class AudioSource;
}

namespace mibbo::devtools {

class UIController;

/// The shop's coin balance, which never goes below nothing, shown on the coins label as it changes.
class PlayerBank final : public Component {
public:
    static void Describe(Fields<PlayerBank>& fields);

    int Coins() const { return coins; }
    void SetCoins(int value) { coins = value; }
    void AddCoins(int value);
    void RemoveCoins(int value);

private:
    void OnStart() override;
    void Show(const Asset<Sound>& clip);

    int coins = 900;
    Ref<UIController> uiController;
    Asset<Sound> gainCoinsClip;
    Asset<Sound> loseCoinsClip;
    Ref<AudioSource> audioSource;
};

}  // namespace mibbo::devtools
