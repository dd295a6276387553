#pragma once

// What the cooking game's code and content share: its enumerations, the keys of its bus and the names of its
// sounds and voices.

#include "engine/core/enum_names.h"

namespace mibbo::games::cooking {

/// Keys the hands that show what to do.
enum class CookingStep {
    SelectIngredient,
    CutIngredient,
    SelectPot,
    ScrapeIngredient_FryingPan,
    ScrapeIngredient_CookingPot,
    SelectSeasoning,
    PourIngredient_FryingPan,
    PourIngredient_CookingPot,
    FeedDishes,
};
MIBBO_ENUM(CookingStep, SelectIngredient, CutIngredient, SelectPot, ScrapeIngredient_FryingPan,
           ScrapeIngredient_CookingPot, SelectSeasoning, PourIngredient_FryingPan, PourIngredient_CookingPot,
           FeedDishes);

/// How far the game has gone; its names are logged when the game is left.
enum class CookingGameState {
    step1_ingredient_select,
    step2_cutting,
    step3_boiling,
    step3_frying,
    step4_plate_select,
    step5_plating,
    step6_tovo_eating,
    step7_recation_ending,
};
MIBBO_ENUM(CookingGameState, step1_ingredient_select, step2_cutting, step3_boiling, step3_frying,
           step4_plate_select, step5_plating, step6_tovo_eating, step7_recation_ending);

enum class PotType { CookingPot, FryingPan, None };
MIBBO_ENUM(PotType, CookingPot, FryingPan, None);

/// The viewpoints of the cooking camera.
enum class CameraLookAtType {
    None,
    Desk,
    CuttingBoard,
    SelectPot,
    Cooking,
    SelectContainer,
    Mibbo,
    Cooking_2,
    FoodPlating,
};
MIBBO_ENUM(CameraLookAtType, None, Desk, CuttingBoard, SelectPot, Cooking, SelectContainer, Mibbo, Cooking_2,
           FoodPlating);

/// The bus keys that the game's parts send one another.
namespace CookingMsg {
inline constexpr char ClickBaskGuide[] = "ClickBaskGuide";
inline constexpr char OpenSelectIngredientScrollView[] = "OpenSelectIngredientScrollView";
inline constexpr char PutIngredientToCuttingBoard[] = "PutIngredientToCuttingBoard";
inline constexpr char ClearIngredient[] = "ClearIngredient";
inline constexpr char LockIngredientDrag[] = "LockIngredientDrag";
inline constexpr char ShowNextStepBtnGuide[] = "ShowNextStepBtnGuide";
inline constexpr char SelectPot[] = "SelectPot";
inline constexpr char SetCameraLookAt[] = "SetCameraLookAt";
inline constexpr char ClickHomeBtn[] = "ClickHomeBtn";
}  // namespace CookingMsg

namespace CookingGameSoundNames {
inline constexpr char BGM[] = "00.bgm_surprise";
inline constexpr char Greet[] = "01_greeting";
inline constexpr char Choose_Ingredient[] = "02_vegetable_choose";
inline constexpr char Drop_Ingredient[] = "02_vegetable_drop";
inline constexpr char Cut_Ingredient[] = "03_cutting";
inline constexpr char Cooking_Select[] = "04_cooking_select";
inline constexpr char Button[] = "button";

inline constexpr char COOKING_1[] = "cooking1";
inline constexpr char COOKING_2[] = "cooking2";
inline constexpr char COOKING_3[] = "cooking3";
inline constexpr char COOKING_4[] = "cooking4";
}  // namespace CookingGameSoundNames

/// The figures' acting.
namespace CookingAnimation {
inline constexpr char BabyGreeting[] = "ch_baby_greeting";
inline constexpr char DadGreeting[] = "ch_dad_greeting";
}  // namespace CookingAnimation

}  // namespace mibbo::games::cooking
