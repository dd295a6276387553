/*
 * Shows the login calendar and turns a tap on today's gift into a stored prize. Each time the
 * panel is enabled it sets its pictures by language, then asks LoginRewardTimer for the day and
 * leaves only that day's button live. OnButtonClick stores the gift through StoreGift before
 * anything is celebrated; CorRewardClaimed then waits, emits OnRewardClaimed and closes. A day
 * without a button, a missing gift or a refused write closes the panel without that signal.
 */
#include "rewards/login/login_reward_ui.h"

#include "characters/speech/speech_bubble_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "framework/resources/sprite_atlas.h"
#include "rewards/login/login_reward_timer.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/collection/not_kept.h"
#include "shell/games/game_data_key.h"
#include "shell/hud/ui_root_canvas.h"

namespace mibbo::rewards {
namespace {

constexpr float c_GetButtonAnimationTime = 2;

void SendFirebaseAnalytics() {
    const int day = LoginRewardTimer::Instance()->GetCurrentDayNumber();
    if (day < 1) return;
    services::FirebaseAnalyticsManager::Instance()->LogEvent(
        "daily_reward_claimed", {{"reward_day", fmt::format("reward_day{}", day)}});
}

}  // namespace

void LoginRewardUISoundHandler::Describe(Fields<LoginRewardUISoundHandler>& fields) {
    fields("clickSound", &LoginRewardUISoundHandler::clickSound).Required();
}
MIBBO_REGISTER(LoginRewardUISoundHandler);

void LoginRewardUISoundHandler::PlayClickSound() const {
    const Ref<AudioSource> audioSource = Object().Get<AudioSource>();
    audioSource->Stop();
    audioSource->SetClip(clickSound);
    audioSource->Play();
}

void LoginRewardUI::Describe(Fields<LoginRewardUI>& fields) {
    fields.Inherit<UIPanel>();
    fields("m_loginRewardUISoundHandler", &LoginRewardUI::m_loginRewardUISoundHandler).Required();
    fields("m_getButton", &LoginRewardUI::m_getButton);
    fields("m_spriteAtlas", &LoginRewardUI::m_spriteAtlas).Required();
    fields("m_spriteAtlasCommon", &LoginRewardUI::m_spriteAtlasCommon).Required();
    fields("m_imgTitle", &LoginRewardUI::m_imgTitle).Required();
    fields("m_buttons", &LoginRewardUI::m_buttons);
    fields("m_imgDays", &LoginRewardUI::m_imgDays);
    fields("m_checkedAnimObjects", &LoginRewardUI::m_checkedAnimObjects);
    fields("m_checkedUIObjects", &LoginRewardUI::m_checkedUIObjects);
    fields("m_passedUIObjects", &LoginRewardUI::m_passedUIObjects);
    fields("todayMarks", &LoginRewardUI::todayMarks);
}
MIBBO_REGISTER(LoginRewardUI);

// The shortest of the four mark lists has to cover all buttons, because SetButtons and
// OnButtonClick index them by day without a test of their own. Longer lists pass.
void LoginRewardUI::Check() const {
    if (std::min({m_checkedAnimObjects.size(), m_checkedUIObjects.size(), m_passedUIObjects.size(),
                  todayMarks.size()}) < m_buttons.size())
        throw DataError("every day's button needs its marks");
}

int LoginRewardUI::GetFrameIndex(int index) {
    constexpr int kFrames[] = {1, 2, 3, 3, 1, 2, 4};
    // Day 4 has index 3 and so frame 3. An index outside the week takes the nearest end: -1 gives
    // frame 1, and 9 gives frame 4.
    return kFrames[std::clamp(index, 0, LoginRewardTimer::kDays - 1)];
}

void LoginRewardUI::OnEnable() {
    SetUI();
    SetButtons();
}

void LoginRewardUI::OnStart() {
    SendFirebaseAnalytics();
    if (const auto bubble = characters::SpeechBubbleManager::Instance()) bubble->StopCheckSpeechBubble();
}

void LoginRewardUI::Hide(OnDone /*onComplete*/) {
    // It lasts to the end of the frame, in which it should neither show nor start.
    SetEnabled(false);
    Object().SetLocalScale(Vec3(0));
    shell::UIRootCanvas::Instance()->DestroyPanel(this);
}

void LoginRewardUI::SetUI() const {
    const std::string code = framework::VelmoraLanguageManager::CurrentCode();
    // File names count days from 1 with two digits: index 0 with the code "en" asks for
    // "day_en_01".
    for (int index = 0; index < std::ssize(m_imgDays); ++index)
        m_imgDays[index]->picture = m_spriteAtlas->GetSprite(fmt::format("day_{}_{:02}", code, index + 1));
    m_imgTitle->picture = m_spriteAtlas->GetSprite("title_" + code);
}

void LoginRewardUI::SetButtons() {
    const Ref<LoginRewardTimer> timer = LoginRewardTimer::Instance();
    // Day numbers start at 1 and lists at 0. A calendar not yet begun (0) and a damaged start (-1)
    // both come out negative and are turned away below.
    const int current = timer->GetCurrentDayNumber() - 1;
    Log::Info("[LoginRewardUI] curIndex: {}, buttons: {}", current, m_buttons.size());
    if (current < 0) {
        Log::Error("[LoginRewardUI] curIndex ({}) is negative.", current);
        return Hide();
    }
    if (current >= std::ssize(m_buttons)) {
        Log::Error("[LoginRewardUI] curIndex ({}) out of bounds.", current);
        // With seven buttons this is day 8 or later, and the calendar is closed for good here. A
        // panel that merely has too few buttons hides and leaves the calendar running.
        if (current >= LoginRewardTimer::kDays) timer->EndTimerPermanently();
        return Hide();
    }

    for (int index = 0; index < std::ssize(m_buttons); ++index)
        m_buttons[index]->interactable = index == current;
    for (int index = 0; index < current; ++index) {
        // Earlier days cannot be claimed any more, so each gets one of two marks: checked if its
        // claim was stored, passed if it was missed.
        const bool claimed = StoredSettings::GetInt(LoginRewardTimer::ClaimKey(index)) == 1;
        (claimed ? m_checkedUIObjects : m_passedUIObjects)[index]->SetActive(true);
        SetFrame(index, "pressed");
    }
    SetFrame(current, "glow");
    todayMarks[current]->SetActive(true);
    // Today's own button and the optional shared one lead to the same claim.
    for (const Ref<Button>& button : {m_buttons[current], m_getButton}) {
        if (!button) continue;
        // This runs again at each enable; without the disconnect, a panel enabled twice could
        // claim twice on one tap.
        button->onClick.Disconnect(this);
        button->onClick.Connect(this, [this, current] { OnButtonClick(current); });
    }
}

void LoginRewardUI::SetFrame(int index, std::string_view look) const {
    // Index 6 with the look "glow" gives frame 4 and the name "bg_04_glow".
    m_buttons[index]->Object().Get<Image>()->picture =
        m_spriteAtlasCommon->GetSprite(fmt::format("bg_0{}_{}", GetFrameIndex(index), look));
}

void LoginRewardUI::OnButtonClick(int index) {
    const shell::DataManager::Prizes gifts = shell::DataManager::Instance()->GetListLoginReward();
    if (index >= std::ssize(gifts)) {
        Log::Error("[LoginRewardUI] There is no gift for day {}", index + 1);
        return Hide();
    }
    const shell::SurpriseEggDataInfo& gift = gifts[index];
    if (!StoreGift(index, gift)) {
        shell::SayNotKept();
        return Hide();
    }
    shell::GameDataKey::RewardDataInfo = gift;

    m_loginRewardUISoundHandler->PlayClickSound();
    todayMarks[index]->SetActive(false);
    m_checkedAnimObjects[index]->SetActive(true);
    // The panel stays up for two more seconds. With either button still live, another tap in that
    // time would store the gift again.
    m_buttons[index]->interactable = false;
    if (m_getButton) m_getButton->interactable = false;
    SetFrame(index, "pressed");
    Log::Info("[LoginRewardUI] Reward received: Day {}, type: {}", index + 1, gift.type);
    StartRoutine(CorRewardClaimed(gift));
}

bool LoginRewardUI::StoreGift(int index, const shell::SurpriseEggDataInfo& gift) {
    // The gift, its day and the calendar in one write: a kill between them would offer the gift again.
    StoredSettings::Change change;
    shell::DataManager::Instance()->CollectGambleItem(gift.id, gift.nameKey);
    StoredSettings::SetInt(LoginRewardTimer::ClaimKey(index), 1);
    const Ref<LoginRewardTimer> timer = LoginRewardTimer::Instance();
    // The last gift, index 6, ends the calendar instead of marking the day, so it does not go
    // through the streak count in MarkAsUsedToday.
    index + 1 >= LoginRewardTimer::kDays ? timer->EndTimerPermanently() : timer->MarkAsUsedToday();
    if (change.Commit()) return true;
    // Offered again at the next start, as though it had not been opened.
    shell::DataManager::Instance()->ReadLocalData();
    // The timer changed its own state and signalled it before the commit, so it has to go back to
    // the restored settings and tell its listeners again.
    timer->ReadStored();
    return false;
}

// The gift is taken by value because the list it came from is local to OnButtonClick and is gone
// long before the wait is over.
Routine LoginRewardUI::CorRewardClaimed(shell::SurpriseEggDataInfo rewardInfo) {
    co_await Seconds(c_GetButtonAnimationTime);
    // Listeners are told while the panel still exists, since Hide destroys it.
    OnRewardClaimed.Emit(rewardInfo);
    Hide();
}

}  // namespace mibbo::rewards
