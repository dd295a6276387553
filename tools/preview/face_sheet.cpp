/*
 * Runs the face finder on one picture and draws what it found over that same picture.
 * WriteFaceSheet decodes and sizes the bitmap, times the loading of the model, prints one JSON
 * line and then draws, with the faint mesh undermost. Line and Dot both work through Blend, which
 * changes the sheet in place, so the search has to come before any drawing.
 */
#include "preview/face_sheet.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/ar/face_mesh.h"
#include "engine/face/face_finder.h"
#include "engine/storage/files.h"

namespace mibbo::preview {
namespace {

// Pixels off the sheet are skipped, so callers may draw shapes that run over its edges. Only the
// three colour channels move; alpha stays. A channel of 100 under ink 255 at 0.35 becomes 154.
void Blend(Bitmap& sheet, int x, int y, Pixel ink, float amount) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    Pixel& p = sheet.At(x, y);
    for (std::size_t c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(std::lround(p[c] + (ink[c] - p[c]) * amount));
}

void Line(Bitmap& sheet, Vec2 from, Vec2 to, Pixel ink, float amount) {
    // Two samples for each pixel of length leave no gaps after rounding: a length of 5 gives 10
    // steps and 11 samples. The minimum of 1 keeps the division below from meeting zero when both
    // ends coincide.
    const int steps = std::max(1, static_cast<int>(glm::distance(from, to) * 2));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = glm::mix(from, to, float(i) / steps);
        Blend(sheet, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), ink, amount);
    }
}

void Dot(Bitmap& sheet, Vec2 at, Pixel ink) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            // The bound of 5 takes only the four corners, where the sum is 8, off the 5 by 5
            // square.
            if (dx * dx + dy * dy <= 5)
                Blend(sheet, int(std::lround(at.x)) + dx, int(std::lround(at.y)) + dy, ink, 1);
        }
    }
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool WriteFaceSheet(const std::filesystem::path& picture, const std::filesystem::path& model,
                    const std::filesystem::path& output) {
    const std::optional<std::string> bytes = ReadWholeFile(picture);
    if (!bytes) throw std::runtime_error("cannot read " + picture.string());
    std::optional<Bitmap> decoded =
        Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!decoded) throw std::runtime_error(picture.string() + " is neither a PNG nor a JPEG picture");
    Bitmap sheet = decoded->width == 640 && decoded->height == 480 ? *decoded : decoded->Resized(640, 480);

    auto start = std::chrono::steady_clock::now();
    FaceFinder finder(model);
    const double loadMs = Since(start);
    const std::optional<FaceLandmarks> face = finder.Find(sheet, {}, 0);
    fmt::print(
        "{{\"load_ms\": {:.0f}, \"detection_ms\": {:.1f}, \"landmarks_ms\": {:.1f}, \"found\": {}, "
        "\"points\": {}}}\n",
        loadMs, finder.lastDetectionMs, finder.lastLandmarksMs, face.has_value(), face && face->hasPoints);
    if (face) {
        constexpr Pixel kMesh{255, 250, 235, 255}, kBox{255, 205, 60, 255}, kPoint{235, 60, 90, 255},
            kPin{70, 120, 255, 255};
        const std::vector<Vec2> mesh = FaceMesh::PicturePoints(*face);
        if (!mesh.empty()) {
            const std::vector<int>& triangles = FaceMesh{}.triangles();
            for (std::size_t t = 0; t < triangles.size(); t += 3) {
                // The remainder closes the triangle: its edges run 0 to 1, 1 to 2 and 2 to 0.
                for (int e = 0; e < 3; ++e) {
                    Line(sheet, mesh[triangles[t + e]], mesh[triangles[t + (e + 1) % 3]], kMesh, 0.35f);
                }
            }
        }
        const Rect& box = face->box;
        const Vec2 corners[] = {
            box.Min(), {box.x + box.width, box.y}, box.Max(), {box.x, box.y + box.height}};
        for (int i = 0; i < 4; ++i) Line(sheet, corners[i], corners[(i + 1) % 4], kBox, 1);
        if (face->hasPoints) {
            for (const Vec2& point : face->points) Dot(sheet, point, kPoint);
            for (const int pin : {35, 875, 447, 19, 1034, 332, 1055, 926}) Dot(sheet, mesh[pin], kPin);
        }
    }
    // The sheet is written even when no face was found; only the result tells the caller.
    WriteWholeFile(output, sheet.EncodePng());
    return face.has_value();
}

}  // namespace mibbo::preview
