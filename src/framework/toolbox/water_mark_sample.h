#pragma once

#include "engine/ui/image.h"

namespace mibbo::framework {

/// Shows how TextureUtils puts a watermark over a picture.
class WaterMarkSample final : public Component {
public:
    static void Describe(Fields<WaterMarkSample>& fields);

    Asset<Picture> beforeTexture;
    Asset<Picture> watermarkTexture;
    Ref<Image> resultImg;

private:
    void OnStart() override;
};

}  // namespace mibbo::framework
