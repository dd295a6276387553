/*
 * Paints, erases and steps back the colour of one part of the animal. A stroke runs through
 * BeginStroke, Move and EndStroke; Move turns its points into curve samples, which DrawBrush thins
 * out and Stamp blends, or into the discs of ErasePoint. Both work on the paint bitmap and mark
 * rows with Touch, and Flush copies those rows to the texture, so code that changes paint must do
 * both. InitWithSize has to come first, since it sets the size, the mask and the texture. Undo and
 * redo trade whole bitmaps with paint through Step.
 */
#include "games/colouring/paper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "framework/messages/msg.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/draw_sticker.h"

namespace mibbo::games::colouring {

using framework::Msg;

namespace {

// A pixel of the part's drawing that is at least this opaque takes paint. Fainter edge pixels stay clear.
constexpr std::uint8_t kMaskAlpha = 26;
// In pixels, and added equally to x and y, so a sample shifts along one diagonal by at most about
// 2.1 pixels.
constexpr float kJitter = 1.5f;
// The curve through each four points is sampled this finely, and stops short of its end: the next segment
// begins one point further on and covers the rest.
constexpr float kCurveStep = 0.02f;
// With the step of 0.02 the last sample lies at t = 32 * 0.02 = 0.64.
constexpr int kCurveSamples = 33;
// In pixels along either side of the block, after it is cut to the paper.
constexpr int kLargestEraseBlock = 1024;

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Runs from 0 at edge0 to 1 at edge1 and is level at both ends, so a soft edge shows no ring where
// it starts or stops.
float SmoothStep(float edge0, float edge1, float value) {
    const float t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

/// The paper's tooth, the same at every pixel for every stroke.
float Tooth(int x, int y) {
    // Unsigned arithmetic wraps on overflow, so large or negative coordinates still give a defined
    // result. The low 16 bits become a value from 0 to 1.
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return static_cast<float>((hash ^ (hash >> 16)) & 0xffff) / 65535.f;
}

Vec2 BezierPoint(float t, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

}  // namespace

MIBBO_REGISTER(Paper);

void PaperBrush::Describe(Fields<PaperBrush>& fields) {
    fields("radius", &PaperBrush::radius);
    fields("hardness", &PaperBrush::hardness);
    fields("opacity", &PaperBrush::opacity);
    fields("grain", &PaperBrush::grain);
    fields("sparkle", &PaperBrush::sparkle);
}

void Paper::Describe(Fields<Paper>& fields) {
    fields("minGap", &Paper::minGap);
    fields("maxGap", &Paper::maxGap);
    fields("eraseSize", &Paper::eraseSize);
}

// Each paper listens to the same keys, so one message from a tool changes the pen of all papers
// alike, whichever part the finger is on.
void Paper::OnCreate() {
    Msg::Add(ColouringKeys::SetDrawColor, this, &Paper::SetDrawColor);
    Msg::Add(ColouringKeys::SetDrawBrush, this, &Paper::SetDrawBrush);
    Msg::Add(ColouringKeys::SetPenShape, this, &Paper::SetPenShape);
    Msg::Add(ColouringKeys::SliderValueChange, this, &Paper::SliderValueChange);
    Msg::Add(ColouringKeys::SetEraserSize, this, &Paper::SetEraserSize);
    Msg::Add(ColouringKeys::ClosePaper, this, &Paper::ClosePaper);
    Msg::Add(ColouringKeys::OpenPaper, this, &Paper::OpenPaper);
    Msg::Add(ColouringKeys::SaveToHistory, this, &Paper::SaveToHistory);
}

void Paper::OnDestroy() {
    historyList.clear();
    redoList.clear();
    if (raw) raw->SetTexture(nullptr);
}

void Paper::InitWithSize(int width, int height, const Bitmap& shape) {
    rawWidthInt = std::max(width, 1);
    rawHeightInt = std::max(height, 1);
    // Clear white: Stamp weighs the old colour by its alpha, so this white does not tint the first
    // stamp.
    paint = Bitmap(rawWidthInt, rawHeightInt, Pixel{255, 255, 255, 0});
    // The mask is read with the paint's own index, so a drawing of another size is scaled to the
    // paper first.
    const Bitmap fitted = shape.width == rawWidthInt && shape.height == rawHeightInt
                              ? shape
                              : shape.Resized(rawWidthInt, rawHeightInt);
    mask.assign(paint.pixels.size(), 0);
    for (std::size_t i = 0; i < mask.size() && i < fitted.pixels.size(); ++i) {
        mask[i] = fitted.pixels[i][3] >= kMaskAlpha ? 255 : 0;
    }
    // Holds the square of the radius despite its name, 40 giving 1600, so that ErasePoint can
    // compare squared distances. An eraser size set before this call is replaced.
    eraseRadius = eraseSize * eraseSize;
    shown = Texture::Create(rawWidthInt, rawHeightInt);
    raw = Object().Get<Image>();
    if (raw) raw->SetTexture(shown);
    Touch(0, rawHeightInt);
    Flush();
}

void Paper::SetStatus(PaintStatus newStatus) {
    status = newStatus;
}

void Paper::ClosePaper() {
    // A second close must not store NONE in oldStatus, or OpenPaper would have nothing to return
    // to.
    if (status == PaintStatus::NONE) return;
    oldStatus = status;
    EndStroke();
    status = PaintStatus::NONE;
}

void Paper::OpenPaper() {
    if (oldStatus != PaintStatus::NONE) SetStatus(oldStatus);
}

// Choosing a colour also puts the eraser away, just as SetEraserSize puts the pen away;
// SetDrawBrush leaves the status alone. The colour's own alpha is dropped, because the brush's
// opacity decides how strongly a stamp covers.
void Paper::SetDrawColor(Color color) {
    drawColor = color.WithAlpha(1);
    SetStatus(PaintStatus::PAINTING);
}

void Paper::SetDrawBrush(PaperBrush newBrush) {
    brush = newBrush;
}

void Paper::SetEraserSize(int size) {
    // The size is a radius in pixels, at least 1, and is stored squared: 30 gives 900.
    const float radius = static_cast<float>(std::max(size, 1));
    eraseRadius = radius * radius;
    SetStatus(PaintStatus::ERASING);
}

bool Paper::Covers(Vec2 local) const {
    // Local points count from the centre with y up, bitmap cells from the top left with rows down:
    // on a paper of 200 x 100, (0, 0) is column 100, row 50. Floor matters at the left and top
    // edges, where a cast alone would pull -0.5 to 0 and take a point outside as covered.
    const int column = static_cast<int>(std::floor(local.x + rawWidthInt * 0.5f));
    const int row = static_cast<int>(std::floor(rawHeightInt * 0.5f - local.y));
    if (column < 0 || row < 0 || column >= rawWidthInt || row >= rawHeightInt) return false;
    return mask[static_cast<std::size_t>(row * rawWidthInt + column)] != 0;
}

void Paper::BeginStroke() {
    EndStroke();
    isPressing = status != PaintStatus::NONE;
    // A copy of the whole bitmap, which CancelStroke puts back. On a closed paper no stroke begins
    // and no copy is made.
    if (isPressing) beforeStroke = paint;
}

void Paper::CancelStroke() {
    if (!isPressing) return;
    paint = beforeStroke;
    EndStroke();
    // The stroke's rows were already flushed and their range forgotten, so the full height is sent
    // again.
    Touch(0, rawHeightInt);
    Flush();
}

// Resetting positionIndex keeps the next stroke's curve from joining up with the last points of
// this one.
void Paper::EndStroke() {
    isPressing = false;
    hasStart = false;
    positionIndex = 0;
}

void Paper::Move(Vec2 local) {
    if (!isPressing || status == PaintStatus::NONE) return;
    OnMouseMove(local);
    // Once per move, after all its stamps, so their rows go to the texture in a single copy.
    Flush();
}

void Paper::OnMouseMove(Vec2 point) {
    const bool firstMove = !hasStart;
    if (firstMove) {
        startPosition = point;
        hasStart = true;
    }
    if (status == PaintStatus::ERASING) {
        // On the first move both ends are the same point; the flag makes Erase treat it as a tap.
        Erase(startPosition, point, firstMove);
    } else if (status == PaintStatus::PAINTING) {
        AddCurvePoint(point);
    }
    startPosition = point;
}

// Points a, b and c fill slots 0 to 2 and are stamped singly. Point d goes to slot 3 and draws the
// curve a-b-c-d, after which the slots shift to b, c, d. positionIndex stays at 3, so e overwrites
// slot 3 and draws b-c-d-e.
void Paper::AddCurvePoint(Vec2 point) {
    positionArray1[positionIndex] = point;
    if (positionIndex < 3) {
        ++positionIndex;
        DrawBrush(point, brushScale);
        return;
    }
    auto& [p0, p1, p2, p3] = positionArray1;
    // The inner points are pulled away from the chords, so that the curve swings through them.
    const Vec2 c1 = (p0 + p2) * 0.5f + 1.5f * (p1 - (p0 + p2) * 0.5f);
    // An inner point p moves to m + 2.1 * (p - m), where m is the midpoint of its neighbours; c1
    // uses 1.5. With the neighbours at height 0 and p at 10, this gives 21 here and 15 for c1.
    const Vec2 c2 = (p3 + p1) * 0.5f + 2.1f * (p2 - (p3 + p1) * 0.5f);
    Random& random = Random::Cosmetic();
    for (int i = 0; i < kCurveSamples; ++i) {
        const Vec2 sample = BezierPoint(static_cast<float>(i) * kCurveStep, p0, c1, c2, p3);
        const float jitter = random.Range(-kJitter, kJitter);
        DrawBrush(sample + Vec2{jitter, jitter}, brushStartScale);
    }
    p0 = p1;
    p1 = p2;
    p2 = p3;
}

void Paper::DrawBrush(Vec2 at, float scale) {
    // The spacing grows with the scale from minGap to maxGap. With the header's values, scale 1.75
    // gives a share of 0.5 and a gap of 3.5 pixels; the 0.8 of a stroke's first points clamps to a
    // share of 0 and a gap of 2.
    const float share = Clamp01((scale - minScale) / (maxScale - minScale));
    const float gap = minGap + (maxGap - minGap) * share;
    if (glm::distance(at, lastDrawPosition) < gap) return;
    // Moves only when a stamp is laid, so short steps add up until they reach the gap.
    lastDrawPosition = at;
    Stamp(at, brush.radius * scale);
}

void Paper::Stamp(Vec2 at, float radius) {
    if (radius <= 0) return;
    const float centreX = at.x + rawWidthInt * 0.5f;
    const float centreY = rawHeightInt * 0.5f - at.y;
    // The right and bottom bounds are exclusive. Cutting the square to the paper keeps every index
    // below within the bitmap.
    const int left = std::max(static_cast<int>(std::floor(centreX - radius)), 0);
    const int right = std::min(static_cast<int>(std::ceil(centreX + radius)), rawWidthInt);
    const int top = std::max(static_cast<int>(std::floor(centreY - radius)), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(centreY + radius)), rawHeightInt);
    if (left >= right || top >= bottom) return;

    const Pixel ink = ToPixel(drawColor);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t index = static_cast<std::size_t>(y * rawWidthInt + x);
            if (!mask[index]) continue;
            // Measured from the pixel's centre as a share of the radius, so 1 is the rim.
            const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY) / radius;
            if (distance >= 1) continue;
            // With opacity 0.8 and hardness 0.6, a pixel at distance 0.8 is halfway through the
            // soft edge and gets a cover of 0.4.
            float cover = brush.opacity * (1 - SmoothStep(brush.hardness, 1, distance));
            if (brush.grain > 0) cover *= 1 - brush.grain * Tooth(x, y);
            Pixel colour = ink;
            // The choice depends on the pixel's place alone, so overlapping stamps brighten the
            // same pixels and the glitter stays put. A channel of 100 becomes (100 + 765) / 4 =
            // 216.
            if (brush.sparkle > 0 && Tooth(x * 7 + 3, y * 5 + 1) > 1 - brush.sparkle) {
                for (int c = 0; c < 3; ++c) colour[c] = static_cast<std::uint8_t>((colour[c] + 255 * 3) / 4);
            }
            // Also keeps alpha above zero for the division below.
            if (cover <= 0) continue;
            Pixel& pixel = paint.pixels[index];
            const float below = pixel[3] / 255.f;
            // Paint over paint, with colours not premultiplied. A cover of 0.8 on a clear pixel
            // gives alpha 0.8, stored as 204; a second such stamp gives 0.8 + 0.8 * 0.2 = 0.96,
            // stored as 245.
            const float alpha = cover + below * (1 - cover);
            for (int c = 0; c < 3; ++c) {
                const float mixed = (colour[c] * cover + pixel[c] * below * (1 - cover)) / alpha;
                pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.f, 255.f)));
            }
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    Touch(top, bottom);
}

void Paper::Erase(Vec2 from, Vec2 to, bool firstMove) {
    const float distance = glm::distance(from, to);
    if (distance < 1 || firstMove) {
        ErasePoint(to);
        return;
    }
    // Three tenths of the radius, held between 1 and 5 pixels, so the discs overlap into a band. A
    // radius of 40 gives a step of 5, and a move of 100 pixels takes 20 discs.
    const float step = std::clamp(std::sqrt(eraseRadius) * 0.3f, 1.f, 5.f);
    const int count = std::clamp(static_cast<int>(std::ceil(distance / step)), 2, 100);
    for (int i = 1; i <= count; ++i) {
        ErasePoint(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
    }
}

void Paper::ErasePoint(Vec2 at) {
    const float radiusSquared = eraseRadius;
    const int radius = static_cast<int>(std::sqrt(radiusSquared));
    const int centreX = static_cast<int>(at.x) + rawWidthInt / 2;
    // Rows count from the top here, as the bitmap's do.
    const int centreY = rawHeightInt / 2 - static_cast<int>(at.y);
    const int left = std::max(centreX - radius, 0);
    const int right = std::min(centreX + radius, rawWidthInt);
    const int top = std::max(centreY - radius, 0);
    const int bottom = std::min(centreY + radius, rawHeightInt);
    if (right - left <= 0 || bottom - top <= 0) return;
    if (right - left > kLargestEraseBlock || bottom - top > kLargestEraseBlock) {
        Log::Warning("[Paper] The eraser's block of {} x {} is too large; skipped", right - left,
                     bottom - top);
        return;
    }
    bool changed = false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float h = static_cast<float>((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
            Pixel& pixel = paint.pixels[static_cast<std::size_t>(y * rawWidthInt + x)];
            // Alpha of 2 or less counts as clear, the same limit as in HasPaint.
            if (h > radiusSquared || pixel[3] <= 2) continue;
            float loss = 1;
            // The inner 70 percent of the squared radius loses all its paint; from there to the
            // rim the loss falls to nothing. Halfway, at 0.85 of the squared radius, it is 0.5, so
            // alpha 0.8 becomes 0.3.
            if (h > 0.7f * radiusSquared) {
                const float u = Clamp01((h - 0.7f * radiusSquared) / (0.3f * radiusSquared));
                loss = 1 - u * u * (3 - 2 * u);
            }
            const float alpha = std::max(pixel[3] / 255.f - loss, 0.f);
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
            changed = true;
        }
    }
    if (changed) Touch(top, bottom);
}

// Widens the range of rows waiting for Flush, with bottom exclusive. An empty range is replaced,
// not joined, or its zeros would stretch the new one up to row 0.
void Paper::Touch(int top, int bottom) {
    if (dirtyTop >= dirtyBottom) {
        dirtyTop = top;
        dirtyBottom = bottom;
    } else {
        dirtyTop = std::min(dirtyTop, top);
        dirtyBottom = std::max(dirtyBottom, bottom);
    }
}

void Paper::Flush() {
    if (!shown || dirtyTop >= dirtyBottom) return;
    const std::span<std::uint8_t> bytes = shown->EditRows(dirtyTop, dirtyBottom - dirtyTop);
    const std::size_t rowBytes = static_cast<std::size_t>(rawWidthInt) * 4;
    const auto* source = reinterpret_cast<const std::uint8_t*>(paint.pixels.data());
    std::copy(source + dirtyTop * rowBytes, source + dirtyBottom * rowBytes,
              bytes.begin() + dirtyTop * rowBytes);
    dirtyTop = dirtyBottom = 0;
}

void Paper::SaveToHistory() {
    const double now = Time::Now();
    // Calls that come within 0.1 seconds of the last stored snapshot are dropped and leave the
    // redo list as it was.
    if (lastSaveTime >= 0 && now - lastSaveTime < SAVE_INTERVAL) return;
    // A new snapshot starts a new branch, so the undone steps can no longer be reached.
    redoList.clear();
    HistoryItem item{paint, CreateStickerSnapshot()};
    if (std::ssize(historyList) >= MAX_HISTORY_COUNT) historyList.erase(historyList.begin());
    historyList.push_back(std::move(item));
    lastSaveTime = now;
    Msg::Send(ColouringKeys::SetUnReBtnState);
}

std::vector<HistoryStickerData> Paper::CreateStickerSnapshot() {
    std::vector<HistoryStickerData> state;
    const Ref<DrawPart> part = Object().Parent() ? Object().Parent()->Get<DrawPart>() : nullptr;
    if (!part) return state;
    // Walks a copy, since hidden stickers are erased from the part's own list inside the loop.
    for (const Ref<DrawStickerDrag>& sticker : std::vector(part->drawStickerDrags)) {
        if (!sticker) continue;
        const bool shown = sticker->Object().IsActiveSelf();
        state.push_back({shown, part, sticker});
        if (!shown) std::erase(part->drawStickerDrags, sticker);
    }
    // One that has left the part since the last snapshot counts as hidden here.
    if (!historyList.empty()) {
        // Looking at the newest snapshot is enough, because each one carries its missing stickers
        // on to the next.
        for (const HistoryStickerData& before : historyList.back().StickerState) {
            if (!before.sticker) continue;
            const bool recorded = std::ranges::any_of(
                state, [&](const HistoryStickerData& now) { return now.sticker == before.sticker; });
            if (!recorded) state.push_back({false, part, before.sticker});
        }
    }
    return state;
}

std::vector<HistoryStickerData> Paper::Step(std::vector<HistoryItem>& from, std::vector<HistoryItem>& to) {
    if (from.empty()) return {};
    // The current state goes to the other list before it is replaced. The sticker snapshot must
    // come before the pop: during an undo it reads the last entry of historyList, which is the one
    // about to be applied.
    to.push_back({std::move(paint), CreateStickerSnapshot()});
    if (std::ssize(to) >= MAX_HISTORY_COUNT) to.erase(to.begin());
    HistoryItem applied = std::move(from.back());
    from.pop_back();
    paint = std::move(applied.DrawingState);
    // Ends a running stroke, so that later moves do not paint onto the restored picture with old
    // curve points.
    EndStroke();
    Touch(0, rawHeightInt);
    Flush();
    return std::move(applied.StickerState);
}

std::vector<HistoryStickerData> Paper::Undo() {
    return Step(historyList, redoList);
}

std::vector<HistoryStickerData> Paper::Redo() {
    return Step(redoList, historyList);
}

// Swaps the paint alone: the mask and both history lists stay as they are.
void Paper::NewCreateTex(const Bitmap& image) {
    paint = image.width == rawWidthInt && image.height == rawHeightInt
                ? image
                : image.Resized(rawWidthInt, rawHeightInt);
    Touch(0, rawHeightInt);
    Flush();
}

bool Paper::HasPaint() const {
    return std::ranges::any_of(paint.pixels, [](const Pixel& pixel) { return pixel[3] > 2; });
}

}  // namespace mibbo::games::colouring
