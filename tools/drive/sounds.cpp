#include "drive/sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"

namespace mibbo::drive {

Json::Object DescribeSounds() {
    Json::Array sounds;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        // A source that plays only its one-shots has no clip of its own to name.
        if (!source->IsPlaying() || !source->Clip()) continue;
        sounds.push_back(Json::Object{{"name", source->Clip()->Name()},
                                      {"object", source->Object().Path()},
                                      {"loop", source->loop},
                                      {"volume", source->volume}});
    }
    return {{"sounds", std::move(sounds)}};
}

}  // namespace mibbo::drive
