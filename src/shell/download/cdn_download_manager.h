#pragma once

// The step between Play and the living room: fetches whatever content is still missing while the child plays
// a waiting game. Every failure ends on the pop-up, with a button that tries again.

#include "engine/scene/event.h"

namespace mibbo {
class Button;
class Slider;
class Text;
}  // namespace mibbo

namespace mibbo::shell {

class MinigamePlayer;

class CDNDownloadManager final : public Component {
public:
    static void Describe(Fields<CDNDownloadManager>& fields);
    static Ref<CDNDownloadManager> Instance();

    /// True while it goes on by itself and offers nothing to touch: not under the pop-up or a waiting game.
    bool IsBusy() const { return sizeCheck.IsRunning() || dimmingPanel->IsActive(); }

private:
    /// What the pop-up's button does.
    enum class Offer { Download, SizeCheck };

    void OnCreate() override;
    void OnEnable() override { OnDownloadSizeCheck(); }
    void OnStart() override;
    void OnPause(bool paused) override;

    void OnDownloadSizeCheck();
    Routine CheckSize();
    void OnButton();
    void OnDownloadAllButtonClick();
    Routine Download();
    void ShowProgress(float fraction);
    Routine CountDown();
    Routine EnterLivingRoom(Offer retry);
    Task<bool> PreloadCostumeDatabaseIfNeeded();
    void ShowPopup(Offer next, bool isTrouble);
    void ShowError(std::string_view term, Offer retry);
    void BackToTitle();

    Ref<MinigamePlayer> minigamePlayer;
    Ref<SceneObject> downloadPopup;
    Ref<Slider> progressBar;
    Ref<Text> loadingText;
    Ref<Text> progressText;
    Ref<Text> downloadSizeText;
    Ref<Button> downloadAllButton;
    Ref<Text> m_downloadAllButtonText;
    Ref<SceneObject> dimmingPanel;
    Ref<SceneObject> spinner;
    /// The pop-up's two moods, and its remark on a download that broke off.
    Ref<SceneObject> welcomeLook;
    Ref<SceneObject> troubleLook;
    Ref<SceneObject> interruptedNotice;
    /// What the waiting games take the place of.
    std::vector<Ref<SceneObject>> titleObjects;
    /// The key of the table to load before the living room. One that names nothing is passed over.
    std::string m_CostumeDatabaseRef;
    /// Fires for each number of the countdown.
    Event<> onCount;

    Offer offer = Offer::Download;
    bool isDownloading = false;
    RoutineHandle sizeCheck;
};

}  // namespace mibbo::shell
