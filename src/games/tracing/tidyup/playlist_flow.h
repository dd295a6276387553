#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// The order in which the tidy-up games follow one another, the last leading back to the first.
class PlaylistFlow final : public Component {
public:
    static void Describe(Fields<PlaylistFlow>& fields);

    void OnClickNext();
    /// The next scene, without going there.
    const std::string& NextSceneName() const;

    std::vector<std::string> gameSceneNames;
    int currentIndex = 0;

private:
    void OnStart() override;
    void Check() const override;
};

}  // namespace mibbo::games::tidyup
