#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace mibbo::video {

/// Shows a player's picture in an image, from the first one on.
class VideoPicture final : public Component {
public:
    static void Describe(Fields<VideoPicture>& fields) {
        fields("player", &VideoPicture::player).Required();
        fields("image", &VideoPicture::image).Required();
    }

private:
    void OnLateUpdate() override {
        if (image->GetTexture() != player->GetTexture()) image->SetTexture(player->GetTexture());
        image->SetEnabled(player->GetTexture() != nullptr);
    }

    Ref<VideoPlayer> player;
    Ref<Image> image;
};

MIBBO_REGISTER(VideoPicture);

}  // namespace mibbo::video
