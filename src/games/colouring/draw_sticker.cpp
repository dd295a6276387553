/*
 * Lets a child drag stickers from a palette onto the animal and move them about there.
 * LoadStickers fills the palette with a button for each shape; dragging a button makes a copy in
 * drawStickerSlot and passes it the later moves and the release, while a laid sticker takes its
 * own drags if the sticker tool is on. Both ways end in Drop, which ties the sticker to the part
 * under the point or shrinks it away. The part's list and the sticker's own part reference
 * describe one tie, so they must change together.
 */
#include "games/colouring/draw_sticker.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "framework/messages/msg.h"
#include "games/colouring/colouring_names.h"
#include "games/colouring/draw_game_ctrl.h"
#include "games/colouring/draw_obj_ctrl.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/painting_game_controller.h"

namespace mibbo::games::colouring {

using framework::Msg;

namespace {

constexpr char kSetStickerMode[] = "SetStickerMode";
constexpr float kPuffSeconds = 0.22f;

// Set in OnCreate and cleared in OnDestroy. It is null while no palette lives, so users of I()
// test it first.
Ref<DrawStickerCtrl> instance;

// The suffix is added here alone, so shape ids stay bare in the data: "star" loads "star_sprite".
Asset<Picture> StickerPicture(const std::string& shapeId) {
    return Assets::Load<Picture>(shapeId + "_sprite");
}

}  // namespace

MIBBO_REGISTER(DrawStickerDrag);
MIBBO_REGISTER(DrawStickerBtn);
MIBBO_REGISTER(DrawStickerCtrl);

void DrawStickerDrag::Describe(Fields<DrawStickerDrag>& fields) {
    fields("shapeId", &DrawStickerDrag::shapeId);
}

DrawStickerDrag& DrawStickerDrag::Create(const std::string& shapeId, SceneObject& parent, Vec2 at) {
    SceneObject& object = SceneObject::Create("sticker_" + shapeId, &parent);
    object.Add<UiRect>().SetAnchoredPosition(at);
    object.Add<Image>([&](Image& image) { image.picture = StickerPicture(shapeId); });
    return object.Add<DrawStickerDrag>([&](DrawStickerDrag& sticker) { sticker.shapeId = shapeId; });
}

// A new sticker has missed the earlier mode messages, so it asks the page for the current tool.
// With the crayon chosen it starts fixed; with no page at all it starts movable.
void DrawStickerDrag::OnCreate() {
    Msg::Add(kSetStickerMode, this, &DrawStickerDrag::SetStickerMode);
    const Ref<DrawGameCtrl> page = DrawGameCtrl::I();
    SetStickerMode(!page || page->CurrentTool() == DrawToolType::Stickers);
}

// Covers the ways of going that bypass DestroySelf, such as LoadStickers clearing the slot while a
// lifted sticker is in it. After DestroySelf the part is already null and nothing is left to do.
void DrawStickerDrag::OnDestroy() {
    if (part) std::erase(part->drawStickerDrags, Ref<DrawStickerDrag>(this));
}

void DrawStickerDrag::SetStickerMode(bool on) {
    isDrag = on;
    // With another tool, a touch on a sticker paints the part beneath.
    if (const Ref<Image> image = Object().Get<Image>()) image->takesTouches = on;
}

// isDrag is asked only here. A drag once begun runs on isDragging, so a change of tool halfway
// does not leave the sticker hanging in the slot.
void DrawStickerDrag::OnBeginDrag(const PointerEvent& /*event*/) {
    if (!isDrag) return;
    isDragging = true;
    Lift();
}

void DrawStickerDrag::OnDrag(const PointerEvent& event) {
    if (isDragging) MoveTo(event.position);
}

void DrawStickerDrag::OnEndDrag(const PointerEvent& event) {
    // A drag refused at its start ends here too, and must not reach Drop, which would move or
    // remove the sticker.
    if (!isDragging) return;
    isDragging = false;
    Drop(event.position);
}

// Keeping the world pose stops the sticker from jumping as its parent changes. Its part still
// lists it until Drop decides.
void DrawStickerDrag::Lift() {
    if (const Ref<DrawStickerCtrl> palette = DrawStickerCtrl::I()) {
        Object().SetParent(palette->drawStickerSlot.Get(), Keep::WorldPose);
    }
}

// Works in the space of the current parent, so Lift has to come first. If the point cannot be
// converted, the sticker stays where it was.
void DrawStickerDrag::MoveTo(Vec2 screenPoint) {
    const SceneObject* parent = Object().Parent();
    const Ref<UiRect> space = parent ? parent->Get<UiRect>() : nullptr;
    if (!space) return;
    if (const std::optional<Vec2> local = space->ScreenToLocal(screenPoint))
        GetRect().SetAnchoredPosition(*local);
}

// The page's boundary is tested before the parts, so a release outside it removes the sticker even
// where a part reaches that far. A missing page or animal removes it as well.
void DrawStickerDrag::Drop(Vec2 screenPoint) {
    const Ref<DrawGameCtrl> page = DrawGameCtrl::I();
    const Ref<DrawObjCtrl> animal = page ? page->Animal() : nullptr;
    const bool onPaper = page && page->boundaryRectTransform->ContainsScreenPoint(screenPoint);
    const Ref<DrawPart> under = onPaper && animal ? animal->PartAt(screenPoint) : nullptr;
    if (!under) return DestroySelf();
    RestoreStickerToPart(*under);
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::StickerApply);
    }
}

void DrawStickerDrag::RestoreStickerToPart(DrawPart& onto) {
    const Ref<DrawObjCtrl> animal = onto.Object().GetInParents<DrawObjCtrl>();
    if (!animal) return;
    Object().SetParent(&animal->StickerLayer(), Keep::WorldPose);
    // It is taken off each part first, `onto` included, so a sticker moved within one part is
    // still listed once, now as the last.
    for (const Ref<DrawPart>& each : animal->Parts())
        std::erase(each->drawStickerDrags, Ref<DrawStickerDrag>(this));
    onto.drawStickerDrags.push_back(this);
    part = &onto;
}

// Subtracts without converting: a sticker at (30, 50) over a part at (10, 20) gives (20, 30). That
// needs the sticker layer and the part's parent to share one space, which a sticker lifted into
// the slot does not promise.
Vec2 DrawStickerDrag::PlaceInPart() const {
    if (!part) return Vec2{0};
    return Vec2(Object().LocalPosition()) - Vec2(part->Object().LocalPosition());
}

// The part forgets the sticker at once, before the puff has played, so its list does not hold one
// that is vanishing. The callback tests its reference because the object may be gone before the
// tween ends.
void DrawStickerDrag::DestroySelf() {
    if (part) std::erase(part->drawStickerDrags, Ref<DrawStickerDrag>(this));
    part = nullptr;
    isDrag = false;
    const Ref<SceneObject> object = &Object();
    Tweens::Scale(object, 0.f, kPuffSeconds).SetEase(Ease::InBack).OnComplete([object] {
        if (object) object->Destroy();
    });
}

void DrawStickerBtn::Describe(Fields<DrawStickerBtn>& fields) {
    fields("shapeId", &DrawStickerBtn::shapeId);
}

void DrawStickerBtn::OnBeginDrag(const PointerEvent& event) {
    const Ref<DrawStickerCtrl> palette = DrawStickerCtrl::I();
    if (!palette || shapeId.empty()) return;
    SceneObject& slot = *palette->drawStickerSlot;
    // A point that cannot be converted puts the copy at the slot's origin.
    const Vec2 at = slot.Get<UiRect>()->ScreenToLocal(event.position).value_or(Vec2{0});
    pulled = &DrawStickerDrag::Create(shapeId, slot, at);
    // As large as it will be on the animal.
    if (const Ref<DrawGameCtrl> page = DrawGameCtrl::I())
        pulled->Object().SetLocalScale(Vec3{page->animalScale});
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::Pick);
    }
}

void DrawStickerBtn::OnDrag(const PointerEvent& event) {
    if (pulled) pulled->MoveTo(event.position);
}

void DrawStickerBtn::OnEndDrag(const PointerEvent& event) {
    if (pulled) pulled->Drop(event.position);
    // Forgotten so that the next pull starts with a new copy and a late move cannot shift the one
    // just laid.
    pulled = nullptr;
}

void AnimalStickers::Describe(Fields<AnimalStickers>& fields) {
    fields("animalId", &AnimalStickers::animalId).Required();
    fields("shapeIds", &AnimalStickers::shapeIds).Required();
}

void DrawStickerCtrl::Describe(Fields<DrawStickerCtrl>& fields) {
    fields("container", &DrawStickerCtrl::container).Required();
    fields("stickerTemplate", &DrawStickerCtrl::stickerTemplate).Required();
    fields("drawStickerSlot", &DrawStickerCtrl::drawStickerSlot).Required();
    fields("stickerList", &DrawStickerCtrl::stickerList).Required();
}

Ref<DrawStickerCtrl> DrawStickerCtrl::I() {
    return instance;
}

void DrawStickerCtrl::OnCreate() {
    instance = this;
}

void DrawStickerCtrl::OnDestroy() {
    // If a newer palette has already registered itself, it stays registered.
    if (instance.Get() == this) instance = nullptr;
}

// The old buttons and any sticker in the slot go before the search, so an animal with no entry
// gets an empty palette and not the previous animal's.
void DrawStickerCtrl::LoadStickers(const std::string& animalId) {
    container->DestroyChildren();
    drawStickerSlot->DestroyChildren();
    const auto stickers = std::ranges::find(stickerList, animalId, &AnimalStickers::animalId);
    if (stickers == stickerList.end()) return;
    for (const std::string& shapeId : stickers->shapeIds) {
        SceneObject& entry = stickerTemplate->Clone(container.Get());
        entry.SetName("sticker_btn_" + shapeId);
        entry.SetActive(true);
        entry.Get<DrawStickerBtn>()->shapeId = shapeId;
        if (const Ref<SceneObject> icon = entry.FindChild("icon"))
            icon->Get<Image>()->picture = StickerPicture(shapeId);
    }
}

}  // namespace mibbo::games::colouring
