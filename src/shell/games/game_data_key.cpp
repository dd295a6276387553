/*
 * Holds the values handed from scene to scene; a shutdown hook returns them to empty, false and no
 * prize.
 */
#include "shell/games/game_data_key.h"

#include "engine/core/frame.h"

namespace mibbo::shell::GameDataKey {

std::string DataKey;
bool FromTimerEgg = false;
std::optional<SurpriseEggDataInfo> RewardDataInfo;

namespace {

const FrameHook kReset{Phase::Shutdown, [] {
                           DataKey.clear();
                           FromTimerEgg = false;
                           RewardDataInfo.reset();
                       }};

}  // namespace
}  // namespace mibbo::shell::GameDataKey
