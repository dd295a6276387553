#pragma once

#include "engine/net/http.h"
#include "engine/scene/template.h"
#include "shell/hud/ui_panel.h"
#include "video/catalogue/video_records.h"

namespace mibbo::video {

/// What the two panels of the video zone share. While one is open the room takes no touches. It has at most
/// one request under way: a new one replaces it, and hiding cancels it. A failure is logged, and leaves the
/// lists; a panel that is then left without a single entry shows `nothingToShow` in their place, with a way
/// to ask again, rather than bare shelves.
class VideoListPanel : public shell::UIPanel {
public:
    static void Describe(Fields<VideoListPanel>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    bool IsVideoPanel() const override { return true; }
    /// Asks for the lists again, as the panel last did.
    virtual void Retry() = 0;

protected:
    void OnCreate() override;
    void FetchCatalogue(const std::string& languageCode);
    virtual void OnCatalogue(const VideoZoneResponse& response) = 0;
    virtual void ClearLists() = 0;

    /// These throw DataError for a scroll view without "Viewport/Content", and
    /// for a template without the component.
    static SceneObject& ContentOf(const SceneObject& scrollView);
    template <class Item>
    Item& AddEntry(const SceneObject& scrollView, const Template& itemTemplate, std::string name) {
        SceneObject& entry = itemTemplate.Instantiate(&ContentOf(scrollView));
        entry.SetName(std::move(name));
        Item* item = entry.Find<Item>();
        if (!item)
            throw DataError(
                fmt::format("{} not found on the template {}", TypeOf<Item>().name, itemTemplate.key));
        ++entryCount;
        return *item;
    }
    /// Destroys its entries, and scrolls back to the start.
    void Empty(const SceneObject& scrollView);
    /// Leaves room at the ends of a row of films.
    static void PadRow(const SceneObject& scrollView);

private:
    Routine AwaitCatalogue();
    void CancelFetch();

    Ref<SceneObject> loadingObject;
    Ref<SceneObject> nothingToShow;
    /// Entries made since the lists were last emptied; those destroyed go at the end of the frame.
    int entryCount = 0;
    HttpCall request;
    RoutineHandle fetch;
};

}  // namespace mibbo::video
