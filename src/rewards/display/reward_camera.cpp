/*
 * Works out a camera position from the scene's name, the prize and the current positions, and
 * moves nothing itself. The kitchen and the other rooms start from the prize and add an offset,
 * while the bathroom starts from the camera and goes toward the prize. Tables keyed by prize name
 * refine the kitchen and bathroom results; a name missing from them gets the defaults.
 */
#include "rewards/display/reward_camera.h"

#include <map>

#include "shell/collection/surprise_egg_data.h"
#include "shell/common/common_constant.h"

namespace mibbo::rewards {
namespace {

constexpr Vec3 c_CameraMovingOffset{0, 1.5f, -5};
constexpr Vec3 c_KitchenRoomCameraMovingOffset{-2.905681f, 1.202206f, 0};

template <class Value>
using ByPrize = std::map<std::string_view, Value>;

const ByPrize<Vec3> kKitchenCorrections = {
    {"prize_kitchen_ketchup", {0.36618f, -0.272306f, 0}},
    {"prize_kitchen_cleanser", {-0.02382f, -0.124f, 0}},
    {"prize_kitchen_flower", {-0.37f, 0.07f, 0}},
};

struct Approach {
    float moveAmount = BathroomRewardCameraConfig::DefaultMoveAmount;
    Vec3 offset = BathroomRewardCameraConfig::DefaultOffset;
};

const ByPrize<Approach> kBathroomApproaches = {
    {"prize_bathroom_qel", {7.5f, {0, 0, -1.5f}}},
    {"prize_bathroom_tower", {19, {5, 0, 0}}},
    {"prize_bathroom_sticker", {14, {0, 0.5f, 0}}},
    {"prize_bathroom_brush", {10, {-3, 0.7f, -2}}},
    {"prize_bathroom_duck", {20.5f, {3.5f, 0.7f, 0}}},
    {"prize_bathroom_diffuser", {9.5f, {1.5f, 0.7f, -1.5f}}},
};

template <class Value>
Value Lookup(const ByPrize<Value>& table, std::string_view nameKey, Value otherwise = {}) {
    // For an Approach the empty default means 7.3 units and no shift aside, taken from its member
    // initialisers.
    const auto found = table.find(nameKey);
    return found == table.end() ? otherwise : found->second;
}

}  // namespace

float BathroomRewardCameraConfig::GetMoveAmount(std::string_view nameKey) {
    return Lookup(kBathroomApproaches, nameKey).moveAmount;
}

Vec3 BathroomRewardCameraConfig::GetOffset(std::string_view nameKey) {
    return Lookup(kBathroomApproaches, nameKey).offset;
}

Vec3 RewardCameraPosition(std::string_view sceneName, const shell::SurpriseEggDataInfo& prize,
                          Vec3 prizePosition, Vec3 cameraPosition) {
    if (sceneName == shell::CommonConstant::KitchenRoomScene) {
        // Ketchup at the origin puts the camera at x = -2.905681 + 0.36618 = -2.539501 and y =
        // 1.202206 - 0.272306 = 0.9299.
        return prizePosition + c_KitchenRoomCameraMovingOffset +
               Lookup(kKitchenCorrections, prize.nameKey, Vec3(0));
    }
    if (sceneName == shell::CommonConstant::BathRoomScene) {
        // The direction has length 1, so the distance moved does not depend on how far the prize
        // is: from the origin, a prize at (0, 0, 10) without an entry gives (0, 0, 7.3).
        const Vec3 toward = Normalized(prizePosition - cameraPosition);
        return cameraPosition + toward * BathroomRewardCameraConfig::GetMoveAmount(prize.nameKey) +
               BathroomRewardCameraConfig::GetOffset(prize.nameKey);
    }
    return prizePosition + c_CameraMovingOffset + prize.cameraMovingOffset;
}

}  // namespace mibbo::rewards
