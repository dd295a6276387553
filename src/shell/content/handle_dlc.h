#pragma once

#include <cstdint>
#include <set>

#include "engine/ui/controls/button.h"

namespace mibbo::shell {

/// A developer's panel for the download service. Each button is named after a content key: a tap downloads
/// it, a long press deletes it, and the label tells its state.
class HandleDLC final : public Component {
public:
    static void Describe(Fields<HandleDLC>& fields);
    /// In whole units: "1023KB".
    static std::string FormatSize(std::int64_t bytes);

private:
    void OnStart() override;
    Routine CheckDownloadState(Ref<Button> button);
    Routine DelayedDownloadStateCheck(Ref<Button> button, float delaySeconds);
    Routine StartInteraction(Ref<Button> button);
    void ClearContentCache(Ref<Button> button);
    void ClearAllCache();

    std::vector<Ref<Button>> buttons;
    Ref<Button> clearAllCacheButton;
    std::set<std::string> downloadedContents;
};

}  // namespace mibbo::shell
