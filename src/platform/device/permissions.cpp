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

std::optional<Json> answers;
std::array<Future<bool>, kNames.size()> prompts;

std::string_view NameOf(Permission permission) {
    return kNames[static_cast<size_t>(permission)];
}

Json& Answers() {
    if (!answers) answers = ReadDeviceFile(kFile);
    if (!answers->IsObject()) answers = Json::Object{};
    return *answers;
}

Dialog PromptFor(Permission permission) {
    const std::string key = fmt::format("device_permission_{}", NameOf(permission));
    return {.title = Terms::Translate(key),
            .message = Terms::Translate(key + "_reason"),
            .okLabel = Terms::Translate("device_permission_allow"),
            .cancelLabel = Terms::Translate("device_permission_refuse"),
            .badge = std::string(NameOf(permission))};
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
    if (IsGranted(permission)) {
        const Promise<bool> granted;
        granted.Succeed(true);
        return granted.GetFuture();
    }
    Future<bool>& prompt = prompts[static_cast<size_t>(permission)];
    if (prompt.IsDone()) {
        prompt = Dialogs::Show(PromptFor(permission));
        prompt.Then([permission](const Future<bool>& answer) { Set(permission, answer.Value()); });
    }
    return prompt;
}

void OpenSettings() {
    for (size_t index = 0; index < kNames.size(); ++index) {
        const auto permission = static_cast<Permission>(index);
        if (IsAnswered(permission)) Request(permission);
    }
}

void Set(Permission permission, bool granted) {
    Answers().Set(NameOf(permission), granted);
    WriteDeviceFile(kFile, Answers());
    Answered().Emit(permission, granted);
}

Signal<Permission, bool>& Answered() {
    static Signal<Permission, bool> answered;
    return answered;
}

}  // namespace mibbo::platform::Permissions
