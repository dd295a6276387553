/*
 * Acts as a camera whose picture follows from the game time alone. FromPath decodes all the files
 * up front; Newest turns a time into a frame number, picks the picture for it, rolls it if there
 * is sway, and scales it last. Newest changes no state, so the same arguments give the same
 * picture.
 */
#include "engine/camera/scripted_camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/storage/files.h"

namespace mibbo {
namespace {

// What a camera shows around a turned picture: the grey of an ordinary room.
constexpr Pixel kSurroundings{128, 128, 128, 255};

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

Bitmap ReadPicture(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    std::optional<Bitmap> picture = Bitmap::Decode(Bytes(*bytes));
    if (!picture) throw std::runtime_error(path.string() + " is neither a PNG nor a JPEG picture");
    // The move is needed to avoid a copy of the pixels, since what is returned is a part of the
    // local optional.
    return std::move(*picture);
}

}  // namespace

ScriptedCamera::ScriptedCamera(std::vector<Bitmap> pictures, Settings settings)
    : pictures(std::move(pictures)), settings(settings) {
    // The parameter of the same name has been moved from, so the member must be named through
    // `this`.
    if (this->pictures.empty()) throw std::invalid_argument("a scripted camera needs a picture");
    // Newest divides by the rate. The negated test also refuses a value that is not a number.
    if (!(settings.framesPerSecond > 0)) throw std::invalid_argument("a scripted camera needs a rate");
}

bool ScriptedCamera::IsPicturePath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lower case lets "FACE.JPG" count. The unsigned type matters, because tolower is undefined
    // for negative characters.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::unique_ptr<ScriptedCamera> ScriptedCamera::FromPath(const std::filesystem::path& path,
                                                         Settings settings) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (IsPicturePath(entry.path())) files.push_back(entry.path());
        }
        // A folder is listed in no promised order, so sorting is what makes runs repeat. Names
        // compare as text: "10.png" comes before "2.png".
        std::ranges::sort(files);
        if (files.empty()) throw std::runtime_error(path.string() + " holds no PNG or JPEG pictures");
    } else {
        // A single file is taken whatever its extension; decoding decides.
        files.push_back(path);
    }
    std::vector<Bitmap> pictures;
    for (const auto& file : files) pictures.push_back(ReadPicture(file));
    auto camera = std::make_unique<ScriptedCamera>(std::move(pictures), settings);
    camera->name = path.string();
    return camera;
}

std::optional<CameraImage> ScriptedCamera::Newest(std::uint64_t after, IVec2 size, double gameTime) {
    const auto frame =
        static_cast<std::uint64_t>(std::max(0.0, std::floor(gameTime * settings.framesPerSecond)));
    // Serials start at 1, so a caller that has seen nothing and passes 0 gets the first picture.
    // Asking again within the same frame gives nothing, before any pixels are copied.
    const std::uint64_t serial = frame + 1;
    if (serial <= after) return {};

    // The start of the frame, not the time asked for: at 30 a second, 0.05 falls in frame 1 and
    // gives about 0.033.
    const double time = static_cast<double>(frame) / settings.framesPerSecond;
    // With three pictures, frame 7 shows the one at index 1.
    const Bitmap& picture = pictures[frame % pictures.size()];
    Bitmap shown = picture;
    if (settings.swayDegrees != 0) {
        // With a period of 3 seconds the roll is fullest at 0.75, level at 1.5 and fullest the
        // other way at 2.25.
        const double phase = 2 * M_PI * time / settings.swayPeriodSeconds;
        shown = Rotated(picture, settings.swayDegrees * static_cast<float>(std::sin(phase)), kSurroundings);
    }
    // A size of zero or less in either direction leaves the picture at its own size.
    if (size.x > 0 && size.y > 0 && (size.x != shown.width || size.y != shown.height)) {
        shown = shown.Resized(size.x, size.y);
    }
    return CameraImage{std::move(shown), time, serial};
}

// Goes through the target's pixels rather than the source's, so that the turn leaves no holes.
Bitmap Rotated(const Bitmap& picture, float degrees, Pixel fill) {
    Bitmap turned(picture.width, picture.height, fill);
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Pixel centres lie on whole numbers: a width of 5 has its centre at 2, a width of 4 at 1.5.
    const float cx = (picture.width - 1) / 2.f;
    const float cy = (picture.height - 1) / 2.f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Where this pixel came from: the inverse turn, then a blend of the four pixels around it.
            const float dx = x - cx;
            const float dy = y - cy;
            // Rows count downwards. At 90 degrees the pixel just right of the centre takes the one
            // just above it, which is a clockwise turn.
            const float sx = c * dx + s * dy + cx;
            const float sy = -s * dx + c * dy + cy;
            // A bare cast would turn -0.5 into 0 and take a point outside for one inside.
            const int x0 = static_cast<int>(std::floor(sx));
            const int y0 = static_cast<int>(std::floor(sy));
            // The blend reads the next column and row too, so in a picture 4 wide x0 may be 2 at
            // most. Other pixels keep the fill.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= picture.width || y0 + 1 >= picture.height) continue;
            const float fx = sx - x0;
            const float fy = sy - y0;
            Pixel& out = turned.At(x, y);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                // With fx at 0.25, values of 100 and 200 blend to 125.
                const float top =
                    picture.At(x0, y0)[channel] * (1 - fx) + picture.At(x0 + 1, y0)[channel] * fx;
                const float bottom =
                    picture.At(x0, y0 + 1)[channel] * (1 - fx) + picture.At(x0 + 1, y0 + 1)[channel] * fx;
                out[channel] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return turned;
}

}  // namespace mibbo
