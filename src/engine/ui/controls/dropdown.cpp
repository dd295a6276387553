/*
 * Lets the user choose an option from a copy of `list` that exists only while open. `Open` first
 * lays a clear button over the root canvas to catch touches elsewhere, then clones the list and
 * fills it with one toggle per option. Either kind of touch leads to `Close`, which destroys both
 * objects. Changes of the value go through `SetValueQuietly`, which keeps the caption in step.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"

namespace mibbo {
namespace {

// The blocker takes the order just below this, so it covers the rest but not the list.
constexpr int kListOrder = 30000;

void Raise(SceneObject& object, int order) {
    Canvas& layer = object.GetOrAdd<Canvas>();
    layer.ownOrder = true;
    layer.order = order;
}

}  // namespace

MIBBO_REGISTER(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Control>();
    fields("options", &Dropdown::options);
    fields("value", &Dropdown::value);
    fields("caption", &Dropdown::caption);
    fields("list", &Dropdown::list).Required();
    fields("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::Check() const {
    if (!list) return;
    const Ref<Toggle> item = list->Object().GetInChildren<Toggle>(Inactive::Include);
    // `AddItems` uses both without testing for them.
    if (!item || !item->Object().GetInChildren<Text>(Inactive::Include)) {
        throw DataError("a dropdown's list needs a Toggle with a Text in it");
    }
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    SetValueQuietly(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueQuietly(index);
    // Compared after clamping: with three options and 2 chosen, asking for 9 raises nothing.
    if (value != before) onValueChanged.Emit(value);
}

void Dropdown::SetValueQuietly(int index) {
    const int count = static_cast<int>(options.size());
    // With no options the range is -1 to 0, so a value of 0 survives, with an empty caption, until
    // options come.
    value = std::clamp(index, -1, std::max(count - 1, 0));
    if (caption) caption->text = value >= 0 && value < count ? options[value] : "";
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::Open() {
    // A second opening would overwrite the references to the first copy and its blocker.
    if (IsOpen() || !IsRunning()) return;
    AddBlocker();
    openList = list->Object().Clone(list->Object().Parent());
    openList->SetName("Dropdown List");
    Raise(*openList, kListOrder);
    openList->SetActive(true);
    AddItems();
}

void Dropdown::Close() {
    // Both references are emptied before anything is destroyed, so `IsOpen` is already false then
    // and a repeated call does nothing.
    for (const Ref<SceneObject>& object :
         {std::exchange(openList, nullptr), std::exchange(blocker, nullptr)}) {
        if (object) object->Destroy();
    }
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::AddItems() {
    SceneObject& model = openList->GetInChildren<Toggle>(Inactive::Include)->Object();
    SceneObject& holder = *model.Parent();
    const float itemHeight = model.Get<UiRect>()->Size().y;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        SceneObject& item = model.Clone(&holder);
        item.SetName(fmt::format("Item {}", index));
        item.GetInChildren<Text>(Inactive::Include)->text = options[index];
        UiRect& rect = *item.Get<UiRect>();
        // Stretched along the top edge and measured down from it: at a height of 40, item 1 spans
        // -80 to -40.
        rect.SetAnchor({{0, 1}, {1, 1}});
        rect.SetOffsets({0, -itemHeight * static_cast<float>(index + 1)},
                        {0, -itemHeight * static_cast<float>(index)});
        Toggle& toggle = *item.Get<Toggle>();
        // Set before the handler is connected, so marking the current option cannot choose it.
        toggle.SetOnQuietly(index == value);
        toggle.onValueChanged.Connect(this, [this, index](bool) {
            // Closed first, so that listeners to `onValueChanged` find the list shut and may open
            // it again.
            Close();
            SetValue(index);
        });
    }
    model.SetActive(false);

    UiRect& content = *holder.Get<UiRect>();
    content.SetSize({content.Size().x, itemHeight * static_cast<float>(options.size())});
    const Ref<ScrollView> scroll = openList->Get<ScrollView>();
    // The part of the viewport that the options leave empty: four items of 40 in 300 leave 140, by
    // which the list shrinks.
    const float spare = scroll ? std::max(scroll->Viewport().Size().y - content.Size().y, 0.f) : 0;
    KeepListOnScreen(openList->Get<UiRect>()->Size().y - spare);
}

void Dropdown::KeepListOnScreen(float listHeight) {
    UiRect& rect = *openList->Get<UiRect>();
    rect.SetSize({rect.Size().x, listHeight});
    const Rect shown = rect.ScreenRect();
    // The overhang is in screen units and is converted to the list's: 50 below the edge, for a
    // list of 100 shown 200 tall, raises it by 25.
    if (shown.y < 0)
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, shown.y * listHeight / shown.height));
}

void Dropdown::AddBlocker() {
    blocker = SceneObject::Create("Blocker", &Object().GetInParents<Canvas>()->Root().Object());
    blocker->Add<UiRect>().FillParent();
    // Invisible, but the button needs a graphic to receive touches.
    blocker->Add<Image>().color = kClear;
    blocker->Add<Button>().onClick.Connect(this, &Dropdown::Close);
    Raise(*blocker, kListOrder - 1);
}

}  // namespace mibbo
