/*
 * Gives both ends of each exchange one spelling to rely on. The enumerations choose between cases
 * in code, and MIBBO_ENUM supplies their names as text, which the framework uses to report the
 * step at which the game was left. The string constants are the exact values handed to the bus,
 * the sound player or the figures, so the text counts there and not the identifier.
 */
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
    // Pot and pan have separate values because a hand is looked up by exact match; arming one
    // never arms the other, so callers must pass the value for the chosen vessel.
    ScrapeIngredient_FryingPan,
    ScrapeIngredient_CookingPot,
    SelectSeasoning,
    PourIngredient_FryingPan,
    PourIngredient_CookingPot,
    FeedDishes,
};
// The enumerators are listed by hand, so one added above must be added here as well. The same
// holds for the other lists below.
MIBBO_ENUM(CookingStep, SelectIngredient, CutIngredient, SelectPot, ScrapeIngredient_FryingPan,
           ScrapeIngredient_CookingPot, SelectSeasoning, PourIngredient_FryingPan, PourIngredient_CookingPot,
           FeedDishes);

/// How far the game has gone; its names are logged when the game is left.
enum class CookingGameState {
    step1_ingredient_select,
    step2_cutting,
    // Boiling and frying are two forms of the same stage, so the digit in a name is not its value:
    // step1_ingredient_select is 0, step3_boiling 2 and step3_frying 3.
    step3_boiling,
    step3_frying,
    step4_plate_select,
    step5_plating,
    step6_tovo_eating,
    // The spelling itself reaches the log through EnumName, so renaming an enumerator changes what
    // is logged.
    step7_recation_ending,
};
MIBBO_ENUM(CookingGameState, step1_ingredient_select, step2_cutting, step3_boiling, step3_frying,
           step4_plate_select, step5_plating, step6_tovo_eating, step7_recation_ending);

// None comes last, so a zero value means CookingPot. With None, the stirring tool does not move
// and the pot's water keeps its colour.
enum class PotType { CookingPot, FryingPan, None };
MIBBO_ENUM(PotType, CookingPot, FryingPan, None);

/// The viewpoints of the cooking camera.
enum class CameraLookAtType {
    // Here None comes first, so a zero value means no viewpoint, unlike in PotType.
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
// Sender and listener meet only by equal text. Using the constant on both sides turns a typing
// slip into a compile error instead of a message that nobody receives.
inline constexpr char ClickBaskGuide[] = "ClickBaskGuide";
inline constexpr char OpenSelectIngredientScrollView[] = "OpenSelectIngredientScrollView";
inline constexpr char PutIngredientToCuttingBoard[] = "PutIngredientToCuttingBoard";
inline constexpr char ClearIngredient[] = "ClearIngredient";
inline constexpr char LockIngredientDrag[] = "LockIngredientDrag";
// BtnGuide listens for this; sending it again while the image shows changes nothing.
inline constexpr char ShowNextStepBtnGuide[] = "ShowNextStepBtnGuide";
inline constexpr char SelectPot[] = "SelectPot";
inline constexpr char SetCameraLookAt[] = "SetCameraLookAt";
inline constexpr char ClickHomeBtn[] = "ClickHomeBtn";
inline constexpr char BeginCook[] = "BeginCook";
inline constexpr char ShowFinishCookBtn[] = "ShowFinishCookBtn";
inline constexpr char ClickFinishCookBtn[] = "ClickFinishCookBtn";
inline constexpr char CondimentUsed[] = "CondimentUsed";
inline constexpr char PutIngredientToPotSucceed[] = "PutIngredientToPotSucceed";
inline constexpr char ShowFinishSelectContainerBtn[] = "ShowFinishSelectContainerBtn";
inline constexpr char OnFinishPourIngredient[] = "OnFinishPourIngredient";
inline constexpr char ShowFinishGameBtn[] = "ShowFinishGameBtn";
inline constexpr char GameOver[] = "GameOver";
}  // namespace CookingMsg

namespace CookingGameSoundNames {
inline constexpr char BGM[] = "00.bgm_surprise";
inline constexpr char Greet[] = "01_greeting";
inline constexpr char Choose_Ingredient[] = "02_vegetable_choose";
inline constexpr char Drop_Ingredient[] = "02_vegetable_drop";
inline constexpr char Cut_Ingredient[] = "03_cutting";
inline constexpr char Cooking_Select[] = "04_cooking_select";
inline constexpr char Fire[] = "05_fire";
inline constexpr char Knife_On_Board[] = "05_knife_on_board";
inline constexpr char Vegetable_In[] = "05_vegetable_in";
// The pot plays this as cooking starts, and Boil_2 once when intervalCookTime is reached.
inline constexpr char Boil_1[] = "06_boil_1";
inline constexpr char Boil_2[] = "06_boil_2";
// Ladle belongs to the pot and Spatula to the pan; each is kept playing on the frames in which
// stirring moves the tool.
inline constexpr char Ladle[] = "06_ladle";
inline constexpr char Spatula[] = "06_spatula";
inline constexpr char Stir_Fry[] = "08_stir_fry";
inline constexpr char Plate_In[] = "09_plate_in";
inline constexpr char Plate_Fried[] = "10_plate_fried";
inline constexpr char Plate_Stew[] = "10_plate_stew";
inline constexpr char Done[] = "11_done";
inline constexpr char No_Food[] = "11_no_food";
inline constexpr char Spoon_In[] = "12_spoon_in";
inline constexpr char Button[] = "button";

inline constexpr char COOKING_1[] = "cooking1";
inline constexpr char COOKING_2[] = "cooking2";
inline constexpr char COOKING_3[] = "cooking3";
inline constexpr char COOKING_4[] = "cooking4";
inline constexpr char COOKING_5[] = "cooking5";
// The numbers jump from 5 to 9, so a name cannot be made by counting up.
inline constexpr char COOKING_9[] = "cooking9";
}  // namespace CookingGameSoundNames

/// The figures' acting.
namespace CookingAnimation {
inline constexpr char BabyGreeting[] = "ch_baby_greeting";
inline constexpr char DadGreeting[] = "ch_dad_greeting";
inline constexpr char BabyIdle[] = "ch_baby_idle";
// Differs from BabyIdle by more than a version suffix, so neither name can be built from the
// other.
inline constexpr char BabyIdleV02[] = "ch_baby_idle_ani_v02";
inline constexpr char BabyEat[] = "ch_baby_eat";
inline constexpr char BabyEatIdle[] = "ch_baby_eat_idle";
inline constexpr char BabyEatIdleV2[] = "ch_baby_eat_idle_v2";
}  // namespace CookingAnimation

}  // namespace mibbo::games::cooking
