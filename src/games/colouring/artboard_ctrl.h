#pragma once

// The easel in the living room shows one of the child's kept animals, in the colours it was given, swaying
// gently on the board. Until something is kept, the easel keeps its own picture.

#include <string>

#include "engine/scene/component.h"
#include "games/colouring/drawing_record.h"

namespace mibbo::rooms {
class FadingObject;
}

namespace mibbo::games::colouring {

/// The root of an animal's board template ("cat_Artboard"): a sprite for each part, named as the part is
/// kept.
class ArtboardBase : public Component {
public:
    static void Describe(Fields<ArtboardBase>& fields);

    /// Lays the kept pictures onto the parts and starts the animal's idle.
    virtual Routine ShowAnimal();
    const std::string& Id() const { return id; }

protected:
    void ShowSticker(SceneObject& part, const StickerData& sticker, int order);

    std::string id;
    std::string idle_name = "Idle";
};

class ArtboardCtrl final : public Component {
public:
    static void Describe(Fields<ArtboardCtrl>& fields);

    static constexpr char SCENE_DATA_KEY[] = "PaintingRoom";
    static constexpr char ARTBOARD_SUFFIX[] = "_Artboard";

    Ref<SceneObject> CurrentAnimal() const { return currentAnimalObject; }

    /// Of the easel, so that the animal fades with it.
    Ref<rooms::FadingObject> fadingObject;
    /// Where the animal goes.
    Ref<SceneObject> parent;

private:
    void OnEnable() override;
    void OnDestroy() override { CleanupCurrentAnimal(); }

    Routine InitializeArtboard();
    Routine LoadAnimal(std::string animalName);
    void AddToFadingObject(SceneObject& animal);
    void RemoveFromFadingObject(SceneObject& animal);
    void CleanupCurrentAnimal();

    Ref<SceneObject> currentAnimalObject;
};

}  // namespace mibbo::games::colouring
