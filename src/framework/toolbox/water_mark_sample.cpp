#include "framework/toolbox/water_mark_sample.h"

#include "framework/toolbox/texture_utils.h"

namespace mibbo::framework {

void WaterMarkSample::Describe(Fields<WaterMarkSample>& fields) {
    fields("beforeTexture", &WaterMarkSample::beforeTexture).Required();
    fields("watermarkTexture", &WaterMarkSample::watermarkTexture).Required();
    fields("resultImg", &WaterMarkSample::resultImg).Required();
}

void WaterMarkSample::OnStart() {
    // Cut out, because either may share its texture with other pictures.
    const auto before = Texture::FromBitmap(beforeTexture->ToBitmap());
    const auto watermark = Texture::FromBitmap(watermarkTexture->ToBitmap());
    const auto merged = Texture::Create(before->Width(), before->Height(), TextureFormat::Target);
    TextureUtils::MergeTexture(*merged, *before);
    TextureUtils::MergeTexture(*merged, *watermark);
    resultImg->SetTexture(TextureUtils::ToTexutre2D(*merged));
}

MIBBO_REGISTER(WaterMarkSample);

}  // namespace mibbo::framework
