/*
 * Runs the colouring page: it loads an animal, turns fingers into strokes, and handles tools,
 * undo, saving and the change of animal. DrawBoundary passes pointer events to the page, which
 * sends them to the paper of the part under the finger, or to the pinch zoom when two fingers are
 * down. The tools and the top bar reach it through message keys. The flag ready is false while an
 * animal is loading, and with IsSaving it keeps strokes and saves from touching papers that are
 * not settled. EndStroke comes before whatever changes or removes the papers.
 */
#include "games/colouring/draw_game_ctrl.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/messages/msg.h"
#include "framework/widgets/btn_state.h"
#include "games/colouring/draw_obj_ctrl.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/draw_sticker.h"
#include "games/colouring/draw_tools.h"
#include "games/colouring/painting_game_controller.h"
#include "games/colouring/paper.h"
#include "games/colouring/pinch_zoom_rect.h"

namespace mibbo::games::colouring {

using framework::Msg;

namespace {

// Used when the game offers no animal; like other names, it needs a template ending in "_UI".
constexpr char kDefaultAnimal[] = "qel_farlo";
// The save button begins to blink once a part has this many strokes to undo.
constexpr int kStrokesBeforeSaveGuide = 3;
constexpr float kGuideBlinkSeconds = 1;
constexpr float kBackdropSeconds = 0.5f;

// Set in OnCreate and cleared in OnDestroy; DrawBoundary finds the page through it.
Ref<DrawGameCtrl> instance;

const char* DrawSound(DrawToolType tool) {
    switch (tool) {
        case DrawToolType::Crayon: return ColouringSoundNames::Crayon;
        case DrawToolType::WaterColor: return ColouringSoundNames::WaterColor;
        case DrawToolType::Glitter: return ColouringSoundNames::Glitter;
        case DrawToolType::Eraser: return ColouringSoundNames::Eraser;
        // Stickers and no tool have no drawing loop; PlayDrawAudio takes null as silence.
        default: return nullptr;
    }
}

// The tools that may be remembered as lastColourTool; the eraser and the stickers are left out.
bool PaintsColour(DrawToolType tool) {
    return tool == DrawToolType::Crayon || tool == DrawToolType::WaterColor || tool == DrawToolType::Glitter;
}

}  // namespace

MIBBO_REGISTER(DrawGameCtrl);

void RevealBackdrop::Describe(Fields<RevealBackdrop>& fields) {
    fields("animalId", &RevealBackdrop::animalId).Required();
    fields("picture", &RevealBackdrop::picture).Required();
}
MIBBO_REGISTER(DrawBoundary);

void DrawGameCtrl::Describe(Fields<DrawGameCtrl>& fields) {
    fields("aniObjectTrans", &DrawGameCtrl::aniObjectTrans).Required();
    fields("boundaryRectTransform", &DrawGameCtrl::boundaryRectTransform).Required();
    fields("undoBtnState", &DrawGameCtrl::undoBtnState).Required();
    fields("redoBtnState", &DrawGameCtrl::redoBtnState).Required();
    fields("topBtnCanvas", &DrawGameCtrl::topBtnCanvas).Required();
    fields("saveBtnGuideImg", &DrawGameCtrl::saveBtnGuideImg).Required();
    fields("drawCrayonPenCtrl", &DrawGameCtrl::drawCrayonPenCtrl).Required();
    fields("drawStickerCtrl", &DrawGameCtrl::drawStickerCtrl).Required();
    fields("pinchZoom", &DrawGameCtrl::pinchZoom).Required();
    fields("leftTool", &DrawGameCtrl::leftTool).Required();
    fields("popUpPanel", &DrawGameCtrl::popUpPanel).Required();
    fields("reveal", &DrawGameCtrl::reveal).Required();
    fields("guideHand", &DrawGameCtrl::guideHand).Required();
    fields("revealBackdrop", &DrawGameCtrl::revealBackdrop).Required();
    fields("revealBackdrops", &DrawGameCtrl::revealBackdrops);
    fields("animalScale", &DrawGameCtrl::animalScale);
    fields.Call("Undo", &DrawGameCtrl::Undo);
    fields.Call("Redo", &DrawGameCtrl::Redo);
    fields.Call("SaveBtn", &DrawGameCtrl::SaveBtn);
    fields.Call("OnClickHomeBtn", &DrawGameCtrl::OnClickHomeBtn);
    fields.Call("RevealTapped", &DrawGameCtrl::RevealTapped);
}

Ref<DrawGameCtrl> DrawGameCtrl::I() {
    return instance;
}

void DrawGameCtrl::OnCreate() {
    instance = this;
    // The buttons and tools know only these keys, so a key changed here must change at its sender
    // too.
    Msg::Add(ColouringKeys::SetUnReBtnState, this, &DrawGameCtrl::SetUnReBtnState);
    Msg::Add(ColouringKeys::SelectDrawType, this, &DrawGameCtrl::SelectDrawType);
    Msg::Add(ColouringKeys::CheckSelectCommonColorPenBtn, this, &DrawGameCtrl::CheckSelectCommonColorPenBtn);
    // The buttons of the top bar.
    Msg::Add("Undo", this, &DrawGameCtrl::Undo);
    Msg::Add("Redo", this, &DrawGameCtrl::Redo);
    Msg::Add("OnSaveBtn", this, &DrawGameCtrl::SaveBtn);
    Msg::Add("OnClickHomeBtn", this, &DrawGameCtrl::OnClickHomeBtn);
    Msg::Add("OnClickPopupPanelBtn", this, &DrawGameCtrl::OnClickPopupPanelBtn);
    Msg::Add("OnClickClosePopupPanelBtn", this, &DrawGameCtrl::OnClickClosePopupPanelBtn);
    Msg::Add("ChangeDrawAnimal", this, &DrawGameCtrl::ChangeDrawAnimal);
}

void DrawGameCtrl::OnStart() {
    // The handle is kept so that ChangeDrawAnimal can stop a first load still under way.
    loadDrawObjRoutine = StartRoutine(Start());
}

void DrawGameCtrl::OnDestroy() {
    // The loop plays in the game's sounds, not on this page, so it is stopped here.
    StopDrawAudio();
    if (instance.Get() == this) instance = nullptr;
}

// The animal is chosen before LoadDrawObj, which reads its name, and the pens and stickers are
// then fetched for that same name. Setting ready comes last: until then no stroke, save or popup
// is accepted.
Routine DrawGameCtrl::Start() {
    undoBtnState->SetState(false);
    redoBtnState->SetState(false);
    saveBtnGuideImg->SetActive(false);
    popUpPanel->SetActive(false);
    GetCurrentAnimal();
    co_await LoadDrawObj();
    const Ref<PaintingGameController> game = PaintingGameController::Instance();
    if (game) game->PlayTypeVoice();
    drawCrayonPenCtrl->InitPens(PaintingGameController::SelectAnimalName());
    drawStickerCtrl->LoadStickers(PaintingGameController::SelectAnimalName());
    if (const Ref<DrawToolNode> first = leftTool->GetInChildren<DrawToolNode>()) first->Select();
    ready = true;
}

void DrawGameCtrl::GetCurrentAnimal() {
    const Ref<PaintingGameController> game = PaintingGameController::Instance();
    std::vector<std::string> animals = game ? game->GetAnimalNameList() : std::vector<std::string>{};
    if (animals.empty()) {
        Log::Warning("[DrawGameCtrl] The animal list is empty; the default animal is used");
        PaintingGameController::SetSelectAnimalName(kDefaultAnimal);
        return;
    }
    PaintingGameController::SetSelectAnimalName(Random::Game().Pick(animals));
}

// Builds the animal, waits for its parts, then lays the saved pictures and stickers on them. If
// the template or its controller is missing, drawObjCtrl is null afterwards, which is why the
// other methods test it.
Routine DrawGameCtrl::LoadDrawObj() {
    const std::string name = PaintingGameController::SelectAnimalName();
    const std::string key = name + "_UI";
    if (!Assets::Exists<Template>(key)) {
        Log::Error("[DrawGameCtrl] Failed to load draw object controller for: {}", name);
        co_return;
    }
    SceneObject& animal = Assets::Load<Template>(key)->Instantiate(aniObjectTrans.Get());
    drawObjCtrl = animal.Get<DrawObjCtrl>();
    if (!drawObjCtrl) {
        Log::Error("[DrawGameCtrl] Failed to load draw object controller for: {}", name);
        animal.Destroy();
        co_return;
    }
    animal.SetLocalPosition(Vec3{0});
    animal.SetLocalScale(Vec3{animalScale});
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) game->PlayTypeBgm();
    co_await drawObjCtrl->InitParts();
    // Tested again after each wait, because the animal may have been destroyed meanwhile.
    if (!drawObjCtrl) co_return;

    // The animal comes back as it was left.
    std::vector<std::string> partIds;
    for (const Ref<DrawPart>& part : drawObjCtrl->Parts()) partIds.push_back(part->SavedName());
    const Future<std::vector<SavedPart>> saved = DrawingRecord::Load(name, partIds);
    co_await saved.Done();
    // Without a readable record the animal simply stays uncoloured.
    if (!saved.Succeeded() || !drawObjCtrl) co_return;
    for (const SavedPart& found : saved.Value()) {
        // Matched by saved name, so the order of the record does not matter and an entry without a
        // part is passed over.
        for (const Ref<DrawPart>& part : drawObjCtrl->Parts()) {
            if (part->SavedName() == found.id && part->GetPaper())
                part->GetPaper()->NewCreateTex(found.image);
        }
    }
    RestoreStickers(saved.Value());
}

void DrawGameCtrl::RestoreStickers(const std::vector<SavedPart>& saved) {
    for (const SavedPart& found : saved) {
        for (const Ref<DrawPart>& part : drawObjCtrl->Parts()) {
            if (part->SavedName() != found.id) continue;
            for (const StickerData& data : found.stickers) {
                if (!Assets::Exists<Picture>(data.shapeId + "_sprite")) continue;
                // Saved places are relative to the part, while the sticker layer needs the sum: a
                // part at (100, 50) with a sticker at (20, -10) gives (120, 40).
                const Vec2 at = Vec2(part->Object().LocalPosition()) + Vec2{data.ui_x, data.ui_y};
                DrawStickerDrag::Create(data.shapeId, drawObjCtrl->StickerLayer(), at)
                    .RestoreStickerToPart(*part);
            }
        }
    }
}

void DrawGameCtrl::PointerDown(const PointerEvent& event) {
    // Every finger is recorded, even one that may not draw, since the pinch needs both positions.
    fingers[event.finger] = event.position;
    if (fingers.size() == 2) {
        // A second finger zooms, and what the first one began is taken back.
        if (pressedPart && pressedPart->GetPaper()) pressedPart->GetPaper()->CancelStroke();
        // Follows CancelStroke because it forgets pressedPart, and it silences the loop as well.
        EndStroke();
        // With -1 no finger draws, so the one left after a pinch cannot paint until it is lifted
        // and set down again.
        pressedFinger = -1;
        return;
    }
    // One finger draws at a time, and a press during loading or saving starts nothing.
    if (fingers.size() > 2 || pressedFinger >= 0 || !ready || IsSaving()) return;
    pressedFinger = event.finger;
    isMouseDownSave = false;
    StartStroke(event.position);
}

void DrawGameCtrl::PointerDrag(const PointerEvent& event) {
    const auto moved = fingers.find(event.finger);
    if (moved == fingers.end()) return;
    // Stores the new position and hands back the old one, which the pinch compares it with.
    const Vec2 from = std::exchange(moved->second, event.position);
    if (fingers.size() == 2) {
        const auto other =
            std::ranges::find_if(fingers, [&](const auto& each) { return each.first != event.finger; });
        // An event moves one finger, so the other's position serves as both its old and its new
        // one.
        pinchZoom->Pinch(from, other->second, event.position, other->second);
        return;
    }
    if (event.finger != pressedFinger) return;
    if (!pressedPart) {
        // A finger that came down beside the animal begins once it slides onto a part.
        StartStroke(event.position);
        return;
    }
    const Ref<Paper> paper = pressedPart->GetPaper();
    // Off the paper there is no point and nothing is drawn, but the stroke stays open and goes on
    // when the finger returns.
    if (const std::optional<Vec2> point = pressedPart->PaperPoint(event.position); point && paper) {
        paper->Move(*point);
        PlayDrawAudio();
    }
    // Tested apart from the paper point, so a sticker that reaches beyond the paper can be rubbed
    // off too.
    if (paper && paper->Status() == PaintStatus::ERASING) EraseStickers(event.position);
}

void DrawGameCtrl::PointerUp(const PointerEvent& event) {
    // Removed before the count: lifting one of two fingers leaves one, which ends the zoom.
    fingers.erase(event.finger);
    if (fingers.size() < 2) pinchZoom->SetZooming(false);
    if (event.finger != pressedFinger) return;
    EndStroke();
    pressedFinger = -1;
}

// The eraser rubs stickers off, too: hidden, they come back with undo.
void DrawGameCtrl::EraseStickers(Vec2 screenPoint) {
    bool hidden = false;
    for (const Ref<DrawPart>& part : drawObjCtrl->Parts()) {
        for (const Ref<DrawStickerDrag>& sticker : part->drawStickerDrags) {
            // Stickers already hidden are skipped, so the message below goes out only when
            // something has changed.
            if (!sticker || !sticker->Object().IsActiveSelf()) continue;
            if (!sticker->GetRect().ContainsScreenPoint(screenPoint)) continue;
            sticker->Object().SetActive(false);
            hidden = true;
        }
    }
    if (hidden) Msg::Send(ColouringKeys::SetUnReBtnState);
}

// Begins a stroke if the point is inside the boundary and on a part whose paper is in a drawing
// mode. Otherwise pressedPart stays null, and PointerDrag tries again as the finger moves.
void DrawGameCtrl::StartStroke(Vec2 screenPoint) {
    if (!drawObjCtrl || !boundaryRectTransform->ContainsScreenPoint(screenPoint)) return;
    const Ref<DrawPart> part = drawObjCtrl->PartAt(screenPoint);
    if (!part || !part->GetPaper() || part->GetPaper()->Status() == PaintStatus::NONE) return;
    if (!isMouseDownSave) {
        // Sent before the paper gets its first mark, so that the history can hold the state undo
        // returns to. The flag limits it to once a press.
        Msg::Send(ColouringKeys::SaveToHistory);
        isMouseDownSave = true;
    }
    pressedPart = part;
    const Ref<Paper> paper = part->GetPaper();
    paper->BeginStroke();
    if (const std::optional<Vec2> point = part->PaperPoint(screenPoint)) paper->Move(*point);
    PlayDrawAudio();
}

// May be called with no stroke open: it then only resets the flags and stops a loop that is
// running.
void DrawGameCtrl::EndStroke() {
    if (pressedPart && pressedPart->GetPaper()) pressedPart->GetPaper()->EndStroke();
    pressedPart = nullptr;
    isMouseDownSave = false;
    StopDrawAudio();
}

void DrawGameCtrl::PlayDrawAudio() {
    // Drag events come in quick succession; the flag keeps each of them from starting the loop
    // afresh.
    if (isDrawing) return;
    const char* sound = DrawSound(currentTool);
    const Ref<PaintingGameController> game = PaintingGameController::Instance();
    if (!sound || !game) return;
    game->sounds.StartLoop(sound);
    isDrawing = true;
}

void DrawGameCtrl::StopDrawAudio() {
    if (!isDrawing) return;
    // Cleared even when the game has already gone, so the flag never outlives the loop.
    isDrawing = false;
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) game->sounds.StopLoop();
}

Ref<DrawToolNode> DrawGameCtrl::ToolNode(DrawToolType type) const {
    for (const Ref<DrawToolNode>& node : leftTool->GetAllInChildren<DrawToolNode>()) {
        if (node->Tool() == type) return node;
    }
    return nullptr;
}

void DrawGameCtrl::SelectDrawType(DrawToolType type, float /*scale*/) {
    currentTool = type;
    const bool stickers = type == DrawToolType::Stickers;
    // The pens and the stickers share the page in turn: one panel is shown while the other is
    // hidden.
    drawCrayonPenCtrl->Object().SetActive(!stickers);
    drawStickerCtrl->Object().SetActive(stickers);
    if (stickers) Msg::Send(ColouringKeys::ClosePaper);
    Msg::Send("SetStickerMode", stickers);
    if (PaintsColour(type)) {
        // Remembered for the way back from the eraser: after Glitter and then Eraser, choosing a
        // colour selects Glitter again.
        lastColourTool = type;
        drawCrayonPenCtrl->SendCurrentDrawData();
    }
}

void DrawGameCtrl::CheckSelectCommonColorPenBtn(Color /*pen*/) {
    // A colour chosen while erasing takes the last colour tool up again.
    if (currentTool != DrawToolType::Eraser) return;
    if (const Ref<DrawToolNode> node = ToolNode(lastColourTool)) node->Select();
}

void DrawGameCtrl::Undo() {
    if (!drawObjCtrl || IsSaving()) return;
    // An open stroke is closed first, so undo works on finished strokes and the finger cannot go
    // on drawing into the restored picture.
    EndStroke();
    drawObjCtrl->Undo();
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::Undo);
    }
    SetUnReBtnState();
}

void DrawGameCtrl::Redo() {
    if (!drawObjCtrl || IsSaving()) return;
    // Closes the stroke first, as Undo does, and plays the same sound.
    EndStroke();
    drawObjCtrl->Redo();
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) {
        game->sounds.Play(ColouringSoundNames::Undo);
    }
    SetUnReBtnState();
}

void DrawGameCtrl::SetUnReBtnState() {
    if (!drawObjCtrl) return;
    // Both buttons follow the drawing's own answers, so any change to the history has to end in
    // this call or its message.
    undoBtnState->SetState(drawObjCtrl->CanUndo());
    redoBtnState->SetState(drawObjCtrl->CanRedo());
    CheckSaveGuide();
}

void DrawGameCtrl::CheckSaveGuide() {
    // A guide already showing returns here; otherwise each stroke would lay another endless blink
    // over the first.
    if (!drawObjCtrl || saveBtnGuideImg->IsActiveSelf()) return;
    const bool drawnALittle = std::ranges::any_of(drawObjCtrl->Parts(), [](const Ref<DrawPart>& part) {
        const Ref<Paper> paper = part->GetPaper();
        // The counts are taken part by part, not added up: two parts with two entries each do not
        // start the guide, one with three does. Undone strokes count by themselves as well, so
        // three taken back are enough.
        return paper && (paper->HistoryCount() >= kStrokesBeforeSaveGuide ||
                         paper->RedoCount() >= kStrokesBeforeSaveGuide);
    });
    if (!drawnALittle) return;
    saveBtnGuideImg->SetActive(true);
    const Ref<Image> guide = saveBtnGuideImg->Get<Image>();
    // Starts invisible, so the blink fades in instead of flashing.
    guide->color.a = 0;
    Tweens::To(guide, guide->color.a, 1.f, kGuideBlinkSeconds).SetLoops(-1, LoopKind::Yoyo);
}

void DrawGameCtrl::SaveBtn() {
    // Until the saved drawing has been restored, the papers hold nothing worth keeping.
    if (!ready || IsSaving() || !drawObjCtrl) return;
    EndStroke();
    // The stroke is closed before the copies are taken, and IsSaving then blocks strokes, undo and
    // a change of animal.
    saveRoutine = StartRoutine(SaveRoutine());
}

// Gathers pictures, paint and stickers here, where the scene may be read, has a job compose them,
// then writes the record. The game is told at the end whatever the outcome.
Routine DrawGameCtrl::SaveRoutine() {
    const Ref<PaintingGameController> game = PaintingGameController::Instance();
    if (game) {
        // The animal's name would talk over its reveal.
        game->StopVoice();
        game->sounds.Play(ColouringSoundNames::Save);
    }
    topBtnCanvas->SetActive(false);
    saveBtnGuideImg->SetActive(false);
    Msg::Send(ColouringKeys::ClosePaper);

    DrawObjData record{.id = PaintingGameController::SelectAnimalName()};
    drawObjCtrl->id = record.id;
    // Copies of the drawings and the paint are laid together on a worker, which keeps the frame smooth.
    std::vector<SavedPart> drawings;
    std::vector<Bitmap> paints;
    for (const Ref<DrawPart>& part : drawObjCtrl->Parts()) {
        // The reference is used only within this turn of the loop, because the next emplace_back
        // may move the elements.
        SavedPart& kept = drawings.emplace_back(SavedPart{part->SavedName(), part->Drawing(), {}});
        // A part without a paper adds an empty bitmap, which keeps both lists in step for the
        // job's shared index.
        paints.push_back(part->GetPaper() ? part->GetPaper()->GetPaintTexture() : Bitmap{});
        const Vec2 size = part->GetRect().Size();
        for (const Ref<DrawStickerDrag>& sticker : part->drawStickerDrags) {
            // Rubbed-off stickers are hidden rather than destroyed, so they have to be left out
            // here.
            if (!sticker || !sticker->Object().IsActiveSelf()) continue;
            const Vec2 place = sticker->PlaceInPart();
            // Keeps the place both as a share of the part and as it is. In a part 200 wide, x = 50
            // gives (50 + 100) / 200 = 0.75, x = -100 gives 0, and anything beyond an edge is held
            // at 0 or 1.
            kept.stickers.push_back({sticker->shapeId, std::clamp((place.x + size.x / 2) / size.x, 0.f, 1.f),
                                     std::clamp((place.y + size.y / 2) / size.y, 0.f, 1.f), place.x,
                                     place.y});
        }
    }
    // Both lists move into the job, which then owns them and touches nothing in the scene.
    const Future<std::vector<SavedPart>> composed =
        Jobs::Run([drawings = std::move(drawings), paints = std::move(paints)]() mutable {
            for (std::size_t i = 0; i < drawings.size(); ++i) {
                drawings[i].image = DrawPart::Compose(drawings[i].image, paints[i]);
            }
            // A captured variable is not moved by a plain return, so without std::move every
            // bitmap would be copied.
            return std::move(drawings);
        });
    co_await composed.Done();
    // If composing failed, nothing is written and the future stays empty, so the one test below
    // covers both failures. The fallback path is the same text as ArtboardCtrl's SCENE_DATA_KEY,
    // where the easel looks for kept animals.
    const Future<> written = composed.Succeeded()
                                 ? DrawingRecord::Save(game ? game->GetSavePath() : "PaintingRoom",
                                                       std::move(record), composed.Value())
                                 : Future<>{};
    co_await written.Done();
    if (written.Succeeded()) {
        Log::Info("[DrawGameCtrl] Save success");
    } else {
        Log::Error("[DrawGameCtrl] The drawing could not be kept: {}",
                   composed.Succeeded() ? written.Error() : composed.Error());
    }
    // The child has finished the picture either way: a full or locked disk must not keep the animal from
    // its dance and the praise.
    if (game) game->DrawingSaved();
}

void DrawGameCtrl::OnClickPopupPanelBtn() {
    if (!ready || IsSaving()) return;
    // The panel takes over the touch, so the stroke and its sound must not stay open beneath it.
    EndStroke();
    popUpPanel->SetActive(true);
}

void DrawGameCtrl::OnClickClosePopupPanelBtn() {
    popUpPanel->SetActive(false);
}

void DrawGameCtrl::ChangeDrawAnimal(std::string animalId) {
    // Choosing the present animal only closes the panel and leaves the drawing untouched.
    if (animalId == PaintingGameController::SelectAnimalName()) {
        popUpPanel->SetActive(false);
        return;
    }
    if (IsSaving()) return;
    // Either routine may be halfway through a load; left running, it would go on setting up an
    // animal that is being replaced.
    changeDrawAnimal.Stop();
    loadDrawObjRoutine.Stop();
    changeDrawAnimal = StartRoutine(ChangeDrawAnimalRoutine(std::move(animalId)));
}

Routine DrawGameCtrl::ChangeDrawAnimalRoutine(std::string animalId) {
    // Comes first, so no new stroke or save can begin until the new animal is complete.
    ready = false;
    EndStroke();
    saveBtnGuideImg->SetActive(false);
    // Its stickers and its papers go with it.
    if (drawObjCtrl) drawObjCtrl->Object().Destroy();
    // Cleared at once, because LoadDrawObj may return without an animal, and the old one must not
    // be used again.
    drawObjCtrl = nullptr;
    // Has to precede LoadDrawObj, which takes the name from there.
    PaintingGameController::SetSelectAnimalName(animalId);
    const Ref<PaintingGameController> game = PaintingGameController::Instance();
    if (game) game->sounds.Play(ColouringSoundNames::Page);
    co_await LoadDrawObj();
    popUpPanel->SetActive(false);
    // The new papers have no strokes to undo yet, whatever the old ones had.
    redoBtnState->SetState(false);
    undoBtnState->SetState(false);
    drawCrayonPenCtrl->InitPens(animalId);
    drawStickerCtrl->LoadStickers(animalId);
    if (game) game->PlayTypeVoice();
    // The tool stays; its pen is the new palette's.
    if (const Ref<DrawToolNode> node = ToolNode(currentTool)) node->Select();
    ready = true;
}

// Fades in the backdrop listed for the present animal; for an animal without an entry, the page
// keeps its look.
void DrawGameCtrl::ShowBackdrop() {
    const std::string animal = PaintingGameController::SelectAnimalName();
    const auto found = std::ranges::find(revealBackdrops, animal, &RevealBackdrop::animalId);
    if (found == revealBackdrops.end()) return;
    revealBackdrop->picture = found->picture;
    revealBackdrop->Object().SetActive(true);
    // Set in the same call that shows the image, so it is never seen at full strength before the
    // fade.
    revealBackdrop->color.a = 0;
    Tweens::To(revealBackdrop, revealBackdrop->color.a, 1.f, kBackdropSeconds);
}

void DrawGameCtrl::RevealTapped() {
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) game->RevealTapped();
}

void DrawGameCtrl::OnClickHomeBtn() {
    // The drawing loop is stopped before leaving, since no PointerUp may follow.
    StopDrawAudio();
    if (const Ref<PaintingGameController> game = PaintingGameController::Instance()) game->HomeButton();
}

// The boundary keeps no state of its own; once the page has gone, its events do nothing.
void DrawBoundary::OnPointerDown(const PointerEvent& event) {
    if (const Ref<DrawGameCtrl> page = DrawGameCtrl::I()) page->PointerDown(event);
}

void DrawBoundary::OnDrag(const PointerEvent& event) {
    if (const Ref<DrawGameCtrl> page = DrawGameCtrl::I()) page->PointerDrag(event);
}

void DrawBoundary::OnPointerUp(const PointerEvent& event) {
    if (const Ref<DrawGameCtrl> page = DrawGameCtrl::I()) page->PointerUp(event);
}

}  // namespace mibbo::games::colouring
