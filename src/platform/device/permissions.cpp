/*
 * Keeps a yes or no and a count of refusals for each permission, in memory and in a device file.
 * Request decides from these whether to ask, Prompt shows the dialog, and its answer goes to
 * Record, which stores it and tells the listeners of Answered. Set reaches Record without a
 * dialog.
 */
#include "platform/device/permissions.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "engine/core/frame.h"
#include "engine/text/terms.h"
#include "platform/device/device_file.h"
#include "platform/overlay/dialogs.h"

namespace mibbo::platform::Permissions {
namespace {

constexpr std::string_view kFile = "permissions.json";
/// In the order of the enumeration. They name the stored answers, the terms and the pictures.
constexpr std::array<std::string_view, 4> kNames = {"camera", "microphone", "storage", "notifications"};

/// After so many, only a parent's own wish brings the prompt back.
constexpr int kMostRefusals = 2;

std::optional<Json> answers;
// One slot for each permission, holding its latest prompt. Prompt opens a dialog only when the
// slot's future is done, so it relies on an untouched one counting as done.
std::array<Future<bool>, kNames.size()> prompts;

std::string_view NameOf(Permission permission) {
    return kNames[static_cast<size_t>(permission)];
}

Json& Answers() {
    if (!answers) answers = ReadDeviceFile(kFile);
    // A missing or damaged file gives something other than an object, which counts as no answers
    // yet.
    if (!answers->IsObject()) answers = Json::Object{};
    return *answers;
}

Dialog PromptFor(Permission permission) {
    // The camera's title is device_permission_camera and its message
    // device_permission_camera_reason.
    const std::string key = fmt::format("device_permission_{}", NameOf(permission));
    return {.title = Terms::Translate(key),
            .message = Terms::Translate(key + "_reason"),
            .okLabel = Terms::Translate("device_permission_allow"),
            .cancelLabel = Terms::Translate("device_permission_refuse"),
            .badge = std::string(NameOf(permission))};
}

std::string RefusalsKey(Permission permission) {
    return fmt::format("{}_refusals", NameOf(permission));
}

int Refusals(Permission permission) {
    return Answers()[RefusalsKey(permission)].IntOr(0);
}

// The answer is in place before the signal goes out, so a listener that calls IsGranted gets the
// new one.
void Record(Permission permission, bool granted, int refusals) {
    Answers().Set(NameOf(permission), granted);
    Answers().Set(RefusalsKey(permission), refusals);
    WriteDeviceFile(kFile, Answers());
    Answered().Emit(permission, granted);
}

Future<bool> Prompt(Permission permission) {
    Future<bool>& prompt = prompts[static_cast<size_t>(permission)];
    if (prompt.IsDone()) {
        prompt = Dialogs::Show(PromptFor(permission));
        prompt.Then([permission](const Future<bool>& answer) {
            // A yes clears the count, so a permission that is later refused starts again from one.
            Record(permission, answer.Value(), answer.Value() ? 0 : Refusals(permission) + 1);
        });
    }
    return prompt;
}

void Shutdown() {
    answers.reset();
    prompts = {};
    Answered().DisconnectAll();
}

const FrameHook kShutdown{Phase::Shutdown, Shutdown};

}  // namespace

bool IsGranted(Permission permission) {
    return Answers()[NameOf(permission)].BoolOr(false);
}

bool IsAnswered(Permission permission) {
    return Answers()[NameOf(permission)].IsBool();
}

Future<bool> Request(Permission permission) {
    // With no refusals or one, it prompts. At two it settles at once with false, and a granted
    // permission settles with true.
    if (!IsGranted(permission) && Refusals(permission) < kMostRefusals) return Prompt(permission);
    const Promise<bool> settled;
    settled.Succeed(IsGranted(permission));
    return settled.GetFuture();
}

void OpenSettings() {
    for (size_t index = 0; index < kNames.size(); ++index) {
        const auto permission = static_cast<Permission>(index);
        // Calls Prompt directly, so the limit on refusals does not apply here. Permissions that
        // were never answered are left for Request to ask about.
        if (IsAnswered(permission) && !IsGranted(permission)) Prompt(permission);
    }
}

void Set(Permission permission, bool granted) {
    // Switching off counts as the full two refusals at once, which is what keeps Request from
    // prompting.
    Record(permission, granted, granted ? 0 : kMostRefusals);
}

Signal<Permission, bool>& Answered() {
    static Signal<Permission, bool> answered;
    return answered;
}

}  // namespace mibbo::platform::Permissions
