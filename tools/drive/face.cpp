/*
 * Scripts the face that the app sees and answers with what the face reading makes of it. A command
 * changes the script already set, so pose, blink and jaw can be given one after another, and the
 * result is set once the whole command has been read. The first scripted face also wraps the
 * camera opener, so that a wall is shown where there is no camera.
 */
#include "drive/face.h"

#include "engine/camera/scripted_camera.h"
#include "engine/core/frame.h"
#include "engine/face/scripted_face.h"

namespace mibbo::drive {
namespace {

// What the scripted face is read from, as a camera of the driver's usual picture size would see it.
constexpr IVec2 kPictureSize{640, 480};
// Turns beyond this the reading cannot tell apart, as the face's sides hide its nose.
constexpr double kMostTurnDegrees = 70;

// Command::Number refuses what is negative, so coordinates and angles are read here with bounds of
// their own. Both bounds are allowed values.
double Signed(Command& command, std::string_view what, double least, double most) {
    const double value = ParseNumber(command.Word(what), what);
    if (value < least || value > most) throw CommandError(fmt::format("{} is out of range", what));
    return value;
}

float Amount(Command& command, std::string_view what) {
    return static_cast<float>(Signed(command, what, 0, 1));
}

/// With no camera there is still something to stand before: a plain wall, as a scripted camera shows it.
/// A camera that the parent has not allowed stays so.
bool standsBeforeAWall = false;
// Clearing the flag lets the next scripted face after a shutdown wrap the opener again.
const FrameHook kShutdown{Phase::Shutdown, [] { standsBeforeAWall = false; }};

void StandBeforeAWall() {
    // Without this, each face command would wrap the opener left by the one before.
    if (std::exchange(standsBeforeAWall, true)) return;
    // The former opener is kept and asked at every opening, so a camera that turns up later is
    // used instead of the wall.
    Cameras::SetOpener([chosen = Cameras::CurrentOpener()]() -> std::unique_ptr<CameraSource> {
        std::unique_ptr<CameraSource> camera = chosen ? chosen() : std::make_unique<NoCamera>();
        if (camera->Status() != CameraStatus::Absent) return camera;
        constexpr Pixel kWall{196, 178, 160, 255};
        return std::make_unique<ScriptedCamera>(std::vector{Bitmap(kPictureSize.x, kPictureSize.y, kWall)},
                                                ScriptedCamera::Settings{});
    });
}

Json Reading(const std::optional<ScriptedFace>& script) {
    if (!script) return {};
    const std::optional<FaceReading> reading = ReadScriptedFace(*script, CameraLens::Of(kPictureSize));
    if (!reading) return Json::Object{{"present", false}};
    const Vec3& at = reading->position;
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return Json::Object{{"present", true},
                        {"position", Json::Array{rounded(at.x), rounded(at.y), rounded(at.z)}},
                        {"roll", rounded(reading->rollDegrees)},
                        {"yaw", rounded(reading->yawDegrees)},
                        {"blink", Json::Array{rounded(reading->blinkLeft), rounded(reading->blinkRight)}},
                        {"jaw", rounded(reading->jawOpen)}};
}

}  // namespace

Json::Object ScriptFace(Command& command) {
    const std::string what = command.Word("pose, blink, jaw, lost, found or off");
    if (what == "off") {
        command.End();
        // The wall stays in place, as only the script is taken away.
        FaceTracking::SetScript({});
        return {{"face", Json()}};
    }
    // Starts from the present script, so a blink after a pose keeps the position.
    ScriptedFace face = FaceTracking::Script().value_or(ScriptedFace{});
    if (what == "pose") {
        const auto x = Signed(command, "x", -2, 2);
        const auto y = Signed(command, "y", -2, 2);
        const auto z = Signed(command, "the distance", 0.1, 3);
        face.position = {x, y, z};
        // A roll or turn left out becomes 0 and does not keep its former value, unlike blink and
        // jaw, which a pose leaves alone.
        face.rollDegrees = command.HasMore() ? float(Signed(command, "the roll", -180, 180)) : 0;
        face.yawDegrees =
            command.HasMore() ? float(Signed(command, "the turn", -kMostTurnDegrees, kMostTurnDegrees)) : 0;
    } else if (what == "blink") {
        face.blinkLeft = Amount(command, "the left eye's blink");
        // A single amount is for both eyes: "blink 0.4" closes each by 0.4.
        face.blinkRight = command.HasMore() ? Amount(command, "the right eye's blink") : face.blinkLeft;
    } else if (what == "jaw") {
        face.jawOpen = Amount(command, "how open the jaw is");
    } else if (what == "lost" || what == "found") {
        face.present = what == "found";
    } else {
        throw CommandError("the face is scripted by pose, blink, jaw, lost, found or off");
    }
    // Leftover words are refused before anything is set, so a failed command leaves the old script
    // as it was.
    command.End();
    FaceTracking::SetScript(face);
    StandBeforeAWall();
    return {{"face", Reading(face)}};
}

}  // namespace mibbo::drive
