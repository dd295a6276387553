/*
 * Serves interstitials from the app's own picture templates. A load takes the next key from a
 * table, loads that template asynchronously and wraps it in an ad, whose Show turns the picture
 * into a screen. The screen's signals reach the ad's listeners through posted jobs, not directly.
 */
#include "services/ads/invitation_kit.h"

#include "engine/assets/assets.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/scene/table.h"
#include "engine/scene/template.h"
#include "platform/configuration.h"
#include "services/ads/invitation_screen.h"

namespace mibbo::services {
namespace {

class InvitationList final : public Table {
public:
    static void Describe(Fields<InvitationList>& fields) {
        fields("templates", &InvitationList::templates).Required();
    }

    /// Keys, so that only the next one is in memory.
    std::vector<std::string> templates;
};
MIBBO_REGISTER(InvitationList);

class Invitation final : public InterstitialAd, public std::enable_shared_from_this<Invitation> {
public:
    explicit Invitation(Asset<Template> picture) : picture(std::move(picture)) {}
    ~Invitation() override {
        // The screen destroys itself when it is closed, so the Ref may already be empty here.
        if (screen) screen->Object().Destroy();
    }

    bool CanShow() const override { return static_cast<bool>(picture); }

    void Show() override {
        // Emptying `picture` makes CanShow false from here on, so an ad is shown once.
        screen = std::exchange(picture, {})->Instantiate().Get<InvitationScreen>();
        screen->onClicked.Connect(Later(&Invitation::clicked));
        screen->onClosed.Connect(Later(&Invitation::closed));
        Later (&Invitation::opened)();
        Later (&Invitation::impressionRecorded)();
    }

private:
    /// An action that raises the event in the next frame.
    std::function<void()> Later(Signal<> InterstitialAd::* event) {
        // The weak pointer keeps a waiting job from prolonging the ad's life; if the ad is gone by
        // then, the event is dropped. It needs an ad owned by a shared_ptr, as LoadInterstitial
        // makes it.
        return [weak = weak_from_this(), event] {
            Jobs::Post([weak, event] {
                if (const auto self = weak.lock()) ((*self).*event).Emit();
            });
        };
    }

    Asset<Template> picture;
    Ref<InvitationScreen> screen;
};

}  // namespace

Future<> InvitationKit::Initialize() {
    const Promise<> started;
    Jobs::Post([started] { started.Succeed(); });
    return started.GetFuture();
}

Future<std::shared_ptr<InterstitialAd>> InvitationKit::LoadInterstitial() {
    const Promise<std::shared_ptr<InterstitialAd>> loaded;
    if (!platform::Configuration::Current().interstitials) {
        // Success with null means that there is nothing to show, which differs from a failed load.
        Jobs::Post([loaded] { loaded.Succeed(nullptr); });
        return loaded.GetFuture();
    }
    const Asset<InvitationList> list = Assets::Load<InvitationList>("Invitations");
    // Few runs show more than one, so each run starts elsewhere in the list.
    if (loadCount == 0) loadCount = Random::Cosmetic().Range(0, static_cast<int>(list->templates.size()));
    // The count wraps around: with 5 templates and a start at 3, the loads take entries 3, 4, 0,
    // 1.
    const std::string& key = list->templates[loadCount++ % list->templates.size()];
    Assets::LoadAsync<Template>(key).Then([loaded](const Future<Asset<Template>>& load) {
        load.Failed() ? loaded.Fail(load.Error())
                      : loaded.Succeed(std::make_shared<Invitation>(load.Value()));
    });
    return loaded.GetFuture();
}

}  // namespace mibbo::services
