/*
 * Builds widgets on a canvas, taps them, and checks their looks, the messages they send and the
 * sounds they start. Messages travel through Msg to an Inbox on the canvas; sounds are read from a
 * trace that each reading empties. The last two tests add a scene's sound registry and the audio
 * manager, where volumes and sources are inspected directly.
 */
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_groups.h"
#include "framework/messages/msg.h"
#include "framework/resources/resources_manager.h"
#include "framework/sound/orv_sound_manager.h"
#include "framework/widgets/btn_state.h"
#include "framework/widgets/custom_btn_tab.h"
#include "framework/widgets/play_sound_handler.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

using Names = std::vector<std::string>;

class Inbox final : public Component {
public:
    void OnBare() { ++bare; }
    // Keeps only the latest options; an earlier message leaves no mark.
    void OnOptions(const EventOptions& sent) { options = sent; }

    int bare = 0;
    EventOptions options;
};

class WidgetsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        canvas = SceneObject::Create("Canvas");
        canvas->Add<Canvas>();
        canvas->Add<RowLayout>();
        inbox = canvas->Add<Inbox>();
    }

    // T goes on after the rect and the image, and one step runs before the caller gets the
    // reference.
    template <class T>
    T& Make(std::string name) {
        SceneObject& object = SceneObject::Create(std::move(name), &*canvas);
        object.Add<UiRect>().SetSize(Vec2{200});
        object.Add<Image>();
        T& widget = object.Add<T>();
        Step();
        return widget;
    }

    Ref<SceneObject> canvas;
    Ref<Inbox> inbox;
};

TEST_F(WidgetsTest, FastTapsLeaveAButtonItsShape) {
    auto& button = Make<CustomBtn>("button");
    button.actionDuration = 0.5f;
    for (const ActionType type :
         {ActionType::SCALEIN, ActionType::SCALEOUT, ActionType::SHAKE, ActionType::FADE}) {
        button.actionType = type;
        // The lock is still set after three taps, yet each tap clicks: 4 types times 3 taps make
        // 12 sounds.
        for (int tap = 0; tap < 3; ++tap) Tap("button");
        EXPECT_TRUE(button.isActionLock);
        RunFor(1);
        EXPECT_EQ(button.Object().LocalScale(), Vec3{1}) << EnumName(type);
        EXPECT_EQ(button.Object().Get<Image>()->color.a, 1);
    }
    EXPECT_EQ(TakeTraced("sound"), Names(12, "click1"));

    button.actionType = ActionType::HOLD;
    for (int tap = 0; tap < 3; ++tap) Tap("button");
    RunFor(1);
    // HOLD leaves the button at 0.7; taps that stacked would give 0.7 * 0.7 * 0.7 = 0.343.
    EXPECT_NEAR(button.Object().LocalScale().x, 0.7f, 1e-4f);
}

TEST_F(WidgetsTest, AnEventButtonSendsItsOptionsOrNothingAndIsSilentWhenLocked) {
    auto& button = Make<CustomBtn_Event>("button");
    Msg::Add("Pick", &*inbox, &Inbox::OnOptions);
    Msg::Add("Undo", &*inbox, &Inbox::OnBare);
    button.eventName = "Pick";
    // The key is given twice and the later value wins, so a arrives as 2.
    button.optionList = {{"a", "1"}, {"a", "2"}};
    button.AddEventOption("b", "3");
    Tap("button");
    Step(2);
    EXPECT_EQ(inbox->options, (EventOptions{{"a", "2"}, {"b", "3"}}));

    button.ClearEventOption();
    button.optionList.clear();
    button.SetEvent("Undo");
    auto& state = button.Object().Add<BtnState>();
    state.img = button.Object().Get<Image>();
    state.customBtn_Event = button;
    const Vec2 middle = state.img->GetRect().ScreenRect().Center();
    // Discards the click of the earlier tap, which the counts below would otherwise include.
    TakeTraced("sound");
    for (const bool usable : {false, true}) {
        state.SetState(usable);
        hand.Tap(middle);
        Step(2);
        EXPECT_EQ(inbox->bare, usable ? 1 : 0);
        EXPECT_EQ(TakeTraced("sound").size(), usable ? 1u : 0u);
    }
}

TEST_F(WidgetsTest, AGroupKeepsOneTabSelected) {
    for (const std::string name : {"a", "b", "c"}) {
        auto& tab = Make<CustomBtn_Tab>(name);
        tab.eventName = "Tab";
        // Both b and c ask to be selected; the group keeps the first of them, b.
        tab.isSelected = name != "a";
        tab.panel = SceneObject::Create("panel_" + name);
    }
    auto& group = canvas->Add<CustomBtn_Tab_Group>([](auto& made) { made.eventName = "Tab"; });
    // Joins the names of all selected tabs, so "b" also proves that c is not selected.
    const auto selected = [&] {
        std::string names;
        for (const auto& tab : group.GetTabs()) names += tab->isSelected ? tab->Object().Name() : "";
        return names;
    };
    EXPECT_EQ(selected(), "b");

    Tap("c");
    Step(2);
    EXPECT_EQ(selected(), "c");
    EXPECT_FALSE(Scenes::Find("panel_b"));
    // An index that is no number changes nothing.
    Msg::Send("Tab", EventOptions{{"index", "first"}});
    EXPECT_EQ(selected(), "c");

    // Index 7 is past the three tabs and leaves none selected; with forceFirstSelect, removing a
    // then selects b, the first that remains.
    group.SwitchToTab(7);
    EXPECT_EQ(selected(), "");
    group.forceFirstSelect = true;
    group.RemoveTabWithIndex(0);
    EXPECT_EQ(selected(), "b");
}

TEST_F(WidgetsTest, AClickSoundComesFromTheScenesRegistry) {
    SceneObject::Create("sound").Add<OrvSoundManager>();
    // Wired before the registry exists, this button stays silent; the one wired after it plays the
    // listed clip.
    PlaySoundHandler::AddComponentButtonClickSound(Make<Button>("early"));
    Place(
        R"({"name": "registry", "components": [{"type": "ResourcesManager", "fields": {"m_listAudioResource":
        [{"audioType": "BtnClick", "audioClip": "framework/sound/button"}]}}]})");
    PlaySoundHandler::AddComponentButtonClickSound(Make<Button>("late"));

    Tap("early");
    Tap("late");
    EXPECT_EQ(TakeTraced("sound"), Names{"button"});
    EXPECT_FALSE(ResourcesManager::I()->PlayAudio(AudioType::EggOpen));
    EXPECT_FALSE(ResourcesManager::I()->GetSpriteFromTangram(6, 0, 0));
}

TEST_F(WidgetsTest, EffectsShareSourcesAndMusicDucksForSpeech) {
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayEffect(Painting::SoundType::click1, true);
    audio.PlayEffect(Painting::SoundType::click2);
    RunFor(2);
    // click2 has ended by now, so click3 takes its source and two sources serve three effects.
    audio.PlayEffect(Painting::SoundType::click3);
    const auto sources = audio.Object().GetAll<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    audio.StopEffect(Painting::SoundType::click1);
    EXPECT_FALSE(sources[0]->IsPlaying());

    audio.PlayBGM();
    EXPECT_TRUE(audio.GetBGM().IsPlaying());
    audio.FadeOutBgm();
    RunFor(1);
    EXPECT_NEAR(audio.GetBGM().volume, 0.12f, 0.017f);
    audio.FadeInBgm();
    // Fades do not stack: after two fades in, one fade out still brings the volume to 0.12.
    audio.FadeInBgm();
    audio.FadeOutBgm();
    RunFor(1);
    EXPECT_NEAR(audio.GetBGM().volume, 0.12f, 0.017f);
    audio.FadeInBgm();
    RunFor(1);
    EXPECT_NEAR(audio.GetBGM().volume, 0.36f, 0.017f);
}

}  // namespace
}  // namespace mibbo::framework
