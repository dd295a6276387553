#pragma once

// Two older holders of the chosen film, kept beside the playback context for the callers that still fill
// them. The player reads only the context; these are written and cleared, never read.

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mibbo::video {

/// The six texts of a chosen film, in the order in which both holders take them.
struct ChosenVideo {
    std::string VideoTitle;
    std::string VideoSignedUrl;
    std::string VideoSignedCookie;
    std::string VideoSignedCookieString;
    std::string VideoExpiresAt;
    std::string VideoThumbnail;
};

/// Outlasts scene loads. The first one made is the instance; a later one removes its own object.
class VideoDataManager final : public Component {
public:
    static void Describe(Fields<VideoDataManager>& fields);
    /// Absent until one has been made.
    static Ref<VideoDataManager> Instance();

    /// An absent value is kept as an empty text.
    void SetVideoData(const std::optional<std::string>& title, const std::optional<std::string>& signedUrl,
                      const std::optional<std::string>& signedCookie,
                      const std::optional<std::string>& signedCookieString,
                      const std::optional<std::string>& expiresAt,
                      const std::optional<std::string>& thumbnail);
    void ClearData() { data = {}; }
    const ChosenVideo& Data() const { return data; }

private:
    void OnCreate() override;

    ChosenVideo data;
};

/// The same six texts, held for the whole run without a scene object.
namespace GlobalVideoData {

void SetVideoData(std::string title, std::string signedUrl, std::string signedCookie,
                  std::string signedCookieString, std::string expiresAt, std::string thumbnail);
void Clear();
const ChosenVideo& Data();

}  // namespace GlobalVideoData

}  // namespace mibbo::video
