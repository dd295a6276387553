/*
 * Stores the six texts of a chosen film in two separate places: a component found through one
 * static reference, and a value that belongs to the run. Writing or clearing one leaves the other
 * as it was, so a caller that needs both must fill both. Each write replaces all six texts at
 * once, and nothing of the earlier film remains.
 */
#include "video/playback/chosen_video_data.h"

#include "engine/core/run_state.h"

namespace mibbo::video {
namespace {

Ref<VideoDataManager> instance;
RunState<ChosenVideo> globalData;

}  // namespace

// No field is declared here: the texts come in through SetVideoData.
void VideoDataManager::Describe(Fields<VideoDataManager>&) {}

MIBBO_REGISTER(VideoDataManager);

Ref<VideoDataManager> VideoDataManager::Instance() {
    return instance;
}

void VideoDataManager::OnCreate() {
    ClaimOnlyInstance(*this, instance);
}

void VideoDataManager::SetVideoData(const std::optional<std::string>& title,
                                    const std::optional<std::string>& signedUrl,
                                    const std::optional<std::string>& signedCookie,
                                    const std::optional<std::string>& signedCookieString,
                                    const std::optional<std::string>& expiresAt,
                                    const std::optional<std::string>& thumbnail) {
    // The braces fill ChosenVideo by position, so the order here must match its declaration.
    data = {title.value_or(""),        signedUrl.value_or(""),
            signedCookie.value_or(""), signedCookieString.value_or(""),
            expiresAt.value_or(""),    thumbnail.value_or("")};
}

void GlobalVideoData::SetVideoData(std::string title, std::string signedUrl, std::string signedCookie,
                                   std::string signedCookieString, std::string expiresAt,
                                   std::string thumbnail) {
    *globalData = {std::move(title),        std::move(signedUrl),
                   std::move(signedCookie), std::move(signedCookieString),
                   std::move(expiresAt),    std::move(thumbnail)};
}

void GlobalVideoData::Clear() {
    *globalData = {};
}

const ChosenVideo& GlobalVideoData::Data() {
    return *globalData;
}

}  // namespace mibbo::video
