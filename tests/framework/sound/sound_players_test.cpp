/*
 * Plays silent clips of known length through the manager and the light player, and checks what
 * still sounds after a given time. Handles to playing sounds, the reused audio sources behind them
 * and tasks that wait for a sound's end must agree. The other tests look clips up in sound tables,
 * where a name that is not found counts as a fault and an index out of range throws.
 */
#include "framework/language/language_manager.h"
#include "framework/sound/orv_sound_manager.h"
#include "framework/sound/sound_player.h"
#include "framework/sound/sound_setting.h"
#include "support/app_test.h"

namespace mibbo::framework {
namespace {

class SoundPlayersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        manager = SceneObject::Create("sound").Add<OrvSoundManager>();
    }

    Ref<OrvSoundManager> manager;
    const Asset<Sound> tune = Sound::Silence("tune", 2);
    const Asset<Sound> blip = Sound::Silence("btn_blip", 0.2f);
    const Asset<Sound> speech = Sound::Silence("speech", 5);
};

// The stopped music frees its source and the voice may borrow it, so the second PlayBGM must not
// simply reclaim it. After 3 s the voice, 5 s long, still has its clip, and the 2 s tune is still
// playing.
TEST_F(SoundPlayersTest, NewMusicNeverCutsAVoice) {
    manager->PlayBGM(tune);
    manager->StopBGM();
    Step(2);
    const PlayingSound voice = manager->PlaySound(speech);
    manager->PlayBGM(tune);
    RunFor(3);
    EXPECT_EQ(voice->Clip(), speech);
    manager->StopAllSoundWithOutBGM();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(manager->GetBGMAudioSource()->IsPlaying());
}

TEST_F(SoundPlayersTest, TheLightPlayerKeepsItsMusicSourceThroughAFullStop) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    const PlayingSound others = manager->PlaySound(speech);
    player->PlayBGM(tune);
    player->StopAll();
    Step(2);
    // Starts after the full stop and must survive the next PlayBGM: 5 s of speech are still
    // awaited at 4.5 s and over at 5.5 s.
    const RoutineHandle waiting = StartTask(player->PlayAsync(speech));
    player->PlayBGM(tune);
    RunFor(4.5);
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_TRUE(others.IsPlaying());
    RunFor(1);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(SoundPlayersTest, OnlyTheFirstPlayingCopyIsStoppedAndAPausedOneKeepsItsSource) {
    const std::array copies{manager->PlaySound(speech), manager->PlaySound(speech),
                            manager->PlaySound(speech)};
    // Read before StopSound, since the handle is empty afterwards.
    const Ref<AudioSource> freed = copies[1].Source();
    const RoutineHandle waiting = StartTask(manager->PlaySoundAsync(copies[0]));
    manager->Pause(copies[0]);
    // Copy 0 is paused and passed over, copy 1 is stopped, copy 2 plays on.
    manager->StopSound(speech);
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_TRUE(copies[0] && !copies[1] && copies[2].IsPlaying());
    EXPECT_EQ(manager->PlaySound(blip).Source(), freed);
}

TEST_F(SoundPlayersTest, ATablesListsShareWhatOneOfThemHasFoundAndAMissingClipIsAFault) {
    SoundData table;
    table.m_lstBGM = {tune};
    EXPECT_EQ(table.GetBGMClip("tune"), tune);
    EXPECT_FALSE(table.GetSFXClip("tune"));
    EXPECT_EQ(TakeFaults(), 1);
    table.m_lstSFX = {blip};
    // The SFX list holds only blip; tune comes from the earlier BGM lookup. An empty list does not
    // share, as the two failed lookups of tune show.
    EXPECT_EQ(table.GetSFXClip("tune"), tune);
    EXPECT_FALSE(table.GetSFXClip("Btn_blip"));
    EXPECT_FALSE(table.GetCommonClip("tune"));
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(SoundPlayersTest, ANameThatTheScenesTableLacksIsAFaultAndPlaysNothing) {
    const auto table = std::make_shared<SoundData>();
    table->soundClips = {{tune, SoundType::BGM}, {blip}};
    manager->SetCurrentSoundData(table);
    EXPECT_EQ(manager->PlayCurrentSceneSound("btn_blip")->Clip(), blip);
    EXPECT_FALSE(manager->PlayCurrentSceneSound("speech"));
    EXPECT_EQ(TakeFaults(), 1);
    // Two clips have indices 0 and 1.
    EXPECT_THROW(manager->PlayCurrentSceneSound(2), std::out_of_range);
}

TEST_F(SoundPlayersTest, AFinishedSoundHasNoHoldOnTheNextBorrower) {
    const PlayingSound first = manager->PlaySound(blip);
    const Ref<AudioSource> source = first.Source();
    RunFor(0.5);
    const PlayingSound second = manager->PlaySound(speech);
    // The old handle and the new one share a source; without that the checks below would prove
    // nothing.
    ASSERT_EQ(second.Source(), source);

    EXPECT_FALSE(StartTask(manager->PlaySoundAsync(first)).IsRunning());
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(SoundPlayersTest, VoicesFollowTheContentLanguageAndFallBackOnEnglish) {
    const auto table = std::make_shared<LocSoundData>();
    table->lines.push_back({{{"en", Sound::Silence("hi_en", 1)}, {"ko", Sound::Silence("hi_ko", 1)}}});
    manager->SetCurrentSoundData({}, table);
    VelmoraLanguageManager::SetContentsLanguage(SystemLanguage::Korean);
    EXPECT_EQ(manager->PlayCurrentSceneLocSound(0)->Clip()->Name(), "hi_ko");
    // The line holds only en and ko, so Spanish falls back on en.
    VelmoraLanguageManager::SetContentsLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(table->GetLocAudioClip("hi")->Name(), "hi_en");
    EXPECT_FALSE(table->GetLocAudioClip("bye"));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THROW(manager->PlayCurrentSceneLocSound(1), std::out_of_range);
    EXPECT_FALSE(manager->PlayCurrentSceneSound("anything"));
}

TEST_F(SoundPlayersTest, TheLightPlayerFadesStopsByNameAndFollowsTheVolumes) {
    const Ref<SoundPlayer> player = SoundPlayer::Instance();
    player->PlayBGM(tune);
    // Half of a 2 s fade from 1 to 0 has passed at 1 s, hence 0.5.
    player->FadeBGM(1, 0, 2);
    const PlayingSound click = player->Play(blip, true, 1);
    const PlayingSound routed = player->PlayWithMixer(speech, 0);
    RunFor(1);
    EXPECT_NEAR(player->bgmAudioSource()->volume, 0.5f, 0.02f);

    // The start of the name is enough to match btn_blip.
    player->StopSFX("btn");
    EXPECT_FALSE(click.IsPlaying());
    // Volumes stop at -80, where the group's gain is 0.
    SoundSetting::SetSFXVolume(-100);
    EXPECT_EQ(SoundSetting::SFXVolume(), -80);
    EXPECT_EQ(routed->group->Gain(), 0);
}

}  // namespace
}  // namespace mibbo::framework
