/*
 * Turns names, indices, paths and clips into sounds that play on pooled sources. The named and
 * indexed calls look up a clip in a table of sounds or of spoken lines and pass it to PlaySound,
 * which hands it to Begin. Where a table or a named entry is missing, they log it and return an
 * absent sound instead. The common and reward tables are described fields, while the two current
 * tables are set at run time.
 */
#include "framework/sound/orv_sound_manager.h"

#include "framework/resources/orv_resource_loader.h"

namespace mibbo::framework {
namespace {

Ref<OrvSoundManager> instance;

PlayingSound Missing(std::string_view tableName, std::string_view what) {
    Log::Info("[Exception] {} sound {} is null", tableName, what);
    return {};
}

}  // namespace

void OrvSoundManager::Describe(Fields<OrvSoundManager>& fields) {
    fields("m_commonSoundData", &OrvSoundManager::m_commonSoundData);
    fields("m_rewardLocSoundData", &OrvSoundManager::m_rewardLocSoundData);
    fields("m_audioSourceContainer", &OrvSoundManager::m_audioSourceContainer);
}
MIBBO_REGISTER(OrvSoundManager);

Ref<OrvSoundManager> OrvSoundManager::Instance() {
    return instance;
}

void OrvSoundManager::OnCreate() {
    // An object that fails to claim the instance stops here and skips the set-up.
    if (!ClaimOnlyInstance(*this, instance)) return;
    SetUp(*this);
}

// Both tables are replaced together, so leaving one out clears it, and a call without arguments
// clears both.
void OrvSoundManager::SetCurrentSoundData(Asset<SoundData> soundData, Asset<LocSoundData> locSoundData) {
    m_currentSoundData = std::move(soundData);
    m_locSoundData = std::move(locSoundData);
}

PlayingSound OrvSoundManager::PlaySound(const Asset<Sound>& playClip, float volume) {
    return Begin(playClip, false, volume);
}

PlayingSound OrvSoundManager::PlaySound(std::string_view clipPath, float volume) {
    return PlaySound(OrvResourceLoader::Load<Sound>(clipPath), volume);
}

PlayingSound OrvSoundManager::PlayCommonSound(std::string_view clipName, float volume) {
    return PlayNamed(m_commonSoundData, "Common", clipName, volume);
}

PlayingSound OrvSoundManager::PlayCurrentSceneSound(std::string_view clipName, float volume) {
    return PlayNamed(m_currentSoundData, "Current", clipName, volume);
}

PlayingSound OrvSoundManager::PlayCurrentSceneSound(int clipIndex, float volume) {
    if (!m_currentSoundData) return Missing("Current", "data");
    return PlaySound(m_currentSoundData->GetSoundClipByIndex(clipIndex).clip, volume);
}

PlayingSound OrvSoundManager::PlayCurrentSceneLocSound(int clipIndex, float volume) {
    return PlayLine(m_locSoundData, clipIndex, volume);
}

PlayingSound OrvSoundManager::PlayRewardLocSound(int clipIndex, float volume) {
    return PlayLine(m_rewardLocSoundData, clipIndex, volume);
}

PlayingSound OrvSoundManager::PlayNamed(const Asset<SoundData>& table, std::string_view tableName,
                                        std::string_view clipName, float volume) {
    if (!table) return Missing(tableName, "data");
    if (const SoundClip* entry = table->GetSoundClipByName(clipName)) return PlaySound(entry->clip, volume);
    // A missing table is only logged, but a name that an existing table lacks is also reported as
    // a fault.
    Faults::Report(fmt::format("the sound table '{}' has no '{}'", table->key, clipName));
    return Missing(tableName, "clip");
}

PlayingSound OrvSoundManager::PlayLine(const Asset<LocSoundData>& table, int clipIndex, float volume) {
    if (!table) return Missing("Current loc", "data");
    // The clip is in the content language, or in English where the line lacks that one; it is
    // empty when neither is there. An index outside the table throws.
    const Asset<Sound> clip = table->GetLocAudioClip(clipIndex);
    return clip ? PlaySound(clip, volume) : Missing("Current loc", "clip");
}

Routine OrvSoundManager::PlaySoundAsync(Asset<Sound> playClip, float volume) {
    // An absent sound counts as not playing, so the wait ends at once.
    co_await PlaySound(playClip, volume);
}

// The path is taken by value so that the routine owns its copy for as long as it lives.
Routine OrvSoundManager::PlaySoundAsync(std::string clipPath, float volume) {
    co_await PlaySound(clipPath, volume);
}

Routine OrvSoundManager::PlaySoundAsync(PlayingSound asyncSource) {
    co_await asyncSource;
}

void OrvSoundManager::StopSound(const Asset<Sound>& stopClip) const {
    for (const PlayingSound& sound : BusySounds()) {
        // Asking whether it plays also rules out absent handles, on which the arrow operator would
        // throw.
        if (sound.IsPlaying() && sound->Clip() == stopClip) return sound.Stop();
    }
}

void OrvSoundManager::StopAllSound() const {
    StopWhere([](AudioSource&) { return true; });
}

void OrvSoundManager::StopAllSoundWithOutBGM() const {
    // With no music the music source is null and equals no other source, so every source is
    // stopped.
    StopWhere([this](AudioSource& source) { return GetBGMAudioSource() != &source; });
}

void OrvSoundManager::PlayBGM(std::string_view clipPath, float volume) {
    PlayBGM(OrvResourceLoader::Load<Sound>(clipPath), volume);
}

std::string OrvSoundManager::GetNameBGM() const {
    return m_bgmAudioSource && m_bgmAudioSource->Clip() ? std::string(m_bgmAudioSource->Clip()->Name()) : "";
}

void OrvSoundManager::SetMixerGroupVolume(std::string_view groupName, float decibels) {
    if (!ApplyGroupVolume(groupName, decibels))
        throw std::out_of_range(fmt::format("no mixer group {}", groupName));
}

}  // namespace mibbo::framework
