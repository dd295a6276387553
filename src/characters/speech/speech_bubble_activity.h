#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/table.h"

namespace mibbo::characters {

/// A game in the shared game scene, named by its data key, or one with a scene of its own.
enum class SpeechBubbleActivityType { GamePlayer, Normal };
MIBBO_ENUM(SpeechBubbleActivityType, GamePlayer, Normal);

struct SpeechBubbleActivity {
    static void Describe(Fields<SpeechBubbleActivity>& fields);

    SpeechBubbleActivityType Type = SpeechBubbleActivityType::Normal;
    std::string GameSceneName;
    int IconIndex = 0;
    std::string AniName;
    int AudioIndex = 0;
};

/// What the character suggests, and in which orders.
class SpeechBubbleRoutines final : public Table {
public:
    static void Describe(Fields<SpeechBubbleRoutines>& fields);
    void Check() const override;

    std::vector<SpeechBubbleActivity> activities;
    std::vector<std::vector<int>> gameTable;  ///< For each routine, indices into `activities`.
};

}  // namespace mibbo::characters
