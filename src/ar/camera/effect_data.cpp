/*
 * Ties each field of a filter to the name it has in the table data, and cuts a short filter name
 * out of an asset's name.
 */
#include "ar/camera/effect_data.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(EffectData);

void EffectData::Describe(Fields<EffectData>& fields) {
    fields("effectType", &EffectData::effectType);
    fields("particleType", &EffectData::particleType);
    fields("faceEffectTemplate", &EffectData::faceEffectTemplate);
    fields("needFlipOnAndroid", &EffectData::needFlipOnAndroid);
    fields("particleTemplate", &EffectData::particleTemplate);
    // At -1 the filter has no frame, and FaceEffectManager hides the frame that was there.
    fields("frameIndex", &EffectData::frameIndex);
    fields("blinkThreshold", &EffectData::blinkThreshold);
    fields("blinkEffectTemplate", &EffectData::blinkEffectTemplate);
    fields("blinkCooldown", &EffectData::blinkCooldown);
    // Zero or less means that the length is taken from the effect's particles instead.
    fields("blinkEffectDuration", &EffectData::blinkEffectDuration);
    fields("blinkAudioClip", &EffectData::blinkAudioClip);
    fields("mouthOpenThreshold", &EffectData::mouthOpenThreshold);
    fields("restoreFaceTemplateOnMouthClose", &EffectData::restoreFaceTemplateOnMouthClose);
    fields("instanceTemplate", &EffectData::instanceTemplate);
    fields("filterSoundClip", &EffectData::filterSoundClip);
    fields("isLoop", &EffectData::isLoop);
    fields("loopInterval", &EffectData::loopInterval);
}

// For example, "face_cat_01" gives "cat", and so does "face_cat", as a missing second "_" takes
// the rest of the name. A name without "_" gives an empty string.
std::string EffectData::FilterName(std::string_view assetName) {
    const std::size_t first = assetName.find('_');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = assetName.substr(first + 1);
    return std::string(rest.substr(0, rest.find('_')));
}

}  // namespace mibbo::ar::camera
