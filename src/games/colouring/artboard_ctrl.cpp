/*
 * Puts one of the child's kept animals on the easel. ArtboardCtrl reads the index of kept
 * drawings, picks an animal and instantiates its board template under parent; the board then loads
 * the saved parts, matches them to its sprites by name, adds the stickers and starts the idle. The
 * animal's renderers are entered in the easel's fading list, so they must leave it before the
 * animal is destroyed; CleanupCurrentAnimal keeps that order.
 */
#include "games/colouring/artboard_ctrl.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "games/colouring/drawing_record.h"
#include "rooms/cameras/fading_object.h"

namespace mibbo::games::colouring {

MIBBO_REGISTER(ArtboardBase);
MIBBO_REGISTER(ArtboardCtrl);

void ArtboardBase::Describe(Fields<ArtboardBase>& fields) {
    fields("id", &ArtboardBase::id).Required();
    fields("idle_name", &ArtboardBase::idle_name);
}

Routine ArtboardBase::ShowAnimal() {
    const Ref<SceneObject> parts = Object().FindDescendant("parts");
    if (parts) {
        std::vector<std::string> partIds;
        for (const SceneObject* part : parts->Children()) partIds.push_back(part->Name());
        const Future<std::vector<SavedPart>> saved = DrawingRecord::Load(id, partIds);
        co_await saved.Done();
        // The parts are checked again because the animal may have been removed during the wait.
        if (saved.Succeeded() && parts) {
            // Goes up before each use and runs on across the parts: the first sticker gets 101,
            // the next 102, so later ones lie on top.
            int order = 100;
            for (const SavedPart& found : saved.Value()) {
                const Ref<SceneObject> part = parts->FindChild(found.id);
                const Ref<SpriteRenderer> sprite = part ? part->Get<SpriteRenderer>() : nullptr;
                if (!sprite) continue;
                sprite->material.picture = Picture::FromTexture(Texture::FromBitmap(found.image));
                for (const StickerData& sticker : found.stickers) ShowSticker(*part, sticker, ++order);
            }
        }
    }
    // Outside the test for parts, so the animal moves even when nothing could be loaded.
    if (const Ref<Animator> animator = Object().Get<Animator>()) animator->Play(idle_name);
}

// Over the lines, as on the page; the figure's units are the page's hundredths.
void ArtboardBase::ShowSticker(SceneObject& part, const StickerData& sticker, int order) {
    const std::string picture = sticker.shapeId + "_sprite";
    // The sticker hangs on the figure, two levels above the part, so both parents must exist.
    if (!Assets::Exists<Picture>(picture) || !part.Parent() || !part.Parent()->Parent()) return;
    SceneObject& figure = *part.Parent()->Parent();
    SceneObject& shown = SceneObject::Create(sticker.shapeId, &figure);
    constexpr float kInFront = -0.4f;
    // A ui_x of 50 puts the sticker half a unit beside the part. The part's position is relative
    // to its parent but used here as the figure's own, so that parent must sit at the figure's
    // origin, unturned and unscaled.
    shown.SetLocalPosition(part.LocalPosition() + Vec3{sticker.ui_x / 100, sticker.ui_y / 100, kInFront});
    shown.Add<SpriteRenderer>([&](SpriteRenderer& sprite) {
        sprite.material.picture = Assets::Load<Picture>(picture);
        sprite.order = order;
    });
}

void ArtboardCtrl::Describe(Fields<ArtboardCtrl>& fields) {
    fields("fadingObject", &ArtboardCtrl::fadingObject);
    fields("parent", &ArtboardCtrl::parent).Required();
}

void ArtboardCtrl::OnEnable() {
    // Runs at every enabling, so the easel may show another animal each time.
    StartRoutine(InitializeArtboard());
}

Routine ArtboardCtrl::InitializeArtboard() {
    // Reading the index is left to a job, so the frame does not wait for it.
    const Future<std::optional<SceneData>> index =
        Jobs::Run([] { return DrawingRecord::ReadSceneData(SCENE_DATA_KEY); });
    co_await index.Done();
    // Until the child has kept an animal, the easel keeps the picture it came with.
    if (!index.Succeeded() || !index.Value() || index.Value()->objs.empty()) co_return;
    co_await LoadAnimal(Random::Cosmetic().Pick(index.Value()->objs));
}

Routine ArtboardCtrl::LoadAnimal(std::string animalName) {
    const std::string key = animalName + ARTBOARD_SUFFIX;
    if (!Assets::Exists<Template>(key)) {
        Log::Info("[ArtboardCtrl] No board for {}", animalName);
        co_return;
    }
    // Comes after the template check, so an animal without a board leaves the present one
    // standing.
    CleanupCurrentAnimal();
    SceneObject& animal = Assets::Load<Template>(key)->Instantiate(parent.Get());
    currentAnimalObject = &animal;
    const Ref<ArtboardBase> board = animal.Get<ArtboardBase>();
    if (!board) co_return;
    animal.SetLocalPosition(Vec3{0});
    AddToFadingObject(animal);
    co_await board->ShowAnimal();
}

void ArtboardCtrl::AddToFadingObject(SceneObject& animal) {
    if (!fadingObject) return;
    for (const Ref<Renderer>& renderer : animal.GetAllInChildren<Renderer>()) {
        // A renderer already in the list is not entered twice.
        if (std::ranges::find(fadingObject->Renderers, renderer) == fadingObject->Renderers.end()) {
            fadingObject->Renderers.push_back(renderer);
        }
    }
}

void ArtboardCtrl::RemoveFromFadingObject(SceneObject& animal) {
    if (!fadingObject) return;
    // Includes inactive renderers, so one switched off since it was added does not stay in the
    // list after the animal has gone.
    for (const Ref<Renderer>& renderer : animal.GetAllInChildren<Renderer>(Inactive::Include)) {
        std::erase(fadingObject->Renderers, renderer);
    }
}

void ArtboardCtrl::CleanupCurrentAnimal() {
    if (!currentAnimalObject) return;
    RemoveFromFadingObject(*currentAnimalObject);
    currentAnimalObject->Destroy();
    currentAnimalObject = nullptr;
}

}  // namespace mibbo::games::colouring
