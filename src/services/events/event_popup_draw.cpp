#include "services/events/event_popup_draw.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "platform/configuration.h"
#include "services/events/event_popup_info.h"

namespace mibbo::services {
namespace {

// Event pictures are drawn for this screen.
constexpr Vec2 kReferenceSize{1663, 768};
constexpr int kCanvasOrder = 999;
constexpr Color kFade{0, 0, 0, 0.4f};
constexpr float kDestroyDelaySeconds = 0.5f;
// A picture is drawn at its own size on that screen, so a larger one is a mistake; and a small file can
// claim any size, which would be decoded whole.
constexpr int kLongestSidePixels = 2048;

std::optional<std::string> OptionalText(const Json& value) {
    return value.IsNull() ? std::nullopt : std::optional(TextOf(value));
}

std::optional<Rect> ReadRect(const Json& list) {
    if (!list.IsArray() || list.Size() < 4) return std::nullopt;
    const Json::Array& items = list.Items();
    if (!std::all_of(items.begin(), items.begin() + 4, std::mem_fn(&Json::IsInteger))) return std::nullopt;
    return Rect{items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

/// Null, with the reason logged, when there is no picture to be had.
Task<std::shared_ptr<Texture>> FetchTexture(std::string url) {
    if (!platform::Configuration::Current().IsOnService(url)) {
        Log::Warning("[EventPopup] A picture from another host is not fetched: {}", Json(url).Dump());
        co_return nullptr;
    }
    const HttpCall call = Http::Get(url);
    const HttpResponse reply = co_await call;
    if (!reply.Ok()) {
        Log::Error("[EventPopup] {}", reply.error);
        co_return nullptr;
    }
    const auto decoding =
        Jobs::Run([bytes = std::vector<std::uint8_t>(reply.body.begin(), reply.body.end())] {
            return Texture::Decode(bytes, kLongestSidePixels);
        });
    co_await decoding.Done();
    if (decoding.Succeeded() && decoding.Value()) co_return decoding.Value();
    Log::Error("An error occurred: Texture download failed or returned null.");
    co_return nullptr;
}

SceneObject& MakeCanvas() {
    SceneObject& object = SceneObject::Create("PopupCanvas");
    object.Add<Canvas>([](Canvas& canvas) {
        canvas.order = kCanvasOrder;
        canvas.scaling = CanvasScaling::Match;
        canvas.referenceSize = kReferenceSize;
        canvas.match = Screen::Width() > Screen::Height() ? 1 : 0;
    });
    Image& fade = SceneObject::Create("fade", &object).Add<Image>();
    fade.color = kFade;
    fade.GetRect().FillParent();
    return object;
}

}  // namespace

void EventPopupDraw::DrawPopup(const AlertAction& action) {
    const std::string type = TextOf(joEventPopupDialogType.At("type"));
    if (type == "alert" && action) DrawAlert(action);
    if (type == "image") StartTask(DrawImage(shared_from_this()));
}

void EventPopupDraw::DrawAlert(const AlertAction& action) {
    const Json& dialog = joEventPopupDialogType;
    std::optional<std::string> closeText = OptionalText(dialog["close_btn"]);
    if (closeText == "") closeText.reset();
    const auto self = shared_from_this();
    action(
        OptionalText(dialog["title"]).value_or(""), OptionalText(dialog["message"]).value_or(""),
        OptionalText(dialog["ok_btn"]), closeText, [self] { self->OnOKBtn(); },
        [self] { self->OnCloseBtn(); });
}

Routine EventPopupDraw::DrawImage(std::shared_ptr<EventPopupDraw> self) {
    const Json& dialog = self->joEventPopupDialogType;
    const std::string url = dialog["image"]["url"].StringOr();
    const std::optional<Rect> okRect = ReadRect(dialog["ok_rect"]);
    const std::optional<Rect> closeRect = ReadRect(dialog["close_rect"]);
    if (url.empty() || !okRect || !closeRect) co_return;

    const std::shared_ptr<Texture> texture = co_await FetchTexture(url);
    if (!texture) co_return;

    self->eventPopupObj = MakeCanvas();
    SceneObject& popup = SceneObject::Create("popup", self->eventPopupObj.Get());
    Image& picture = popup.Add<Image>();
    picture.SetTexture(texture);
    picture.SetNativeSize();
    self->AddTapArea(popup, "ok", *okRect, true);
    self->AddTapArea(popup, "close", *closeRect, false);
}

void EventPopupDraw::AddTapArea(SceneObject& picture, std::string name, Rect fromTopLeft, bool isOK) {
    SceneObject& area = SceneObject::Create(std::move(name), &picture);
    UiRect& rect = area.Add<UiRect>();
    rect.SetAnchor(Anchor::At({0, 1}));
    rect.SetPivot({0, 1});
    rect.SetSize({fromTopLeft.width, fromTopLeft.height});
    rect.SetAnchoredPosition({fromTopLeft.x, -fromTopLeft.y});
    area.Add<Image>().color = kClear;
    area.Add<Button>().onClick.Connect([self = shared_from_this(), isOK] { self->Press(isOK); });
}

void EventPopupDraw::Press(bool isOK) {
    if (eventPopupObj) {
        eventPopupObj->SetActive(false);
        eventPopupObj->Destroy(kDestroyDelaySeconds);
    }
    onClickPopup.Emit(isOK);
}

}  // namespace mibbo::services
