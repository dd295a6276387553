/*
 * Hallway props pass these names to `HallwaySceneManager::PlaySound`, so each value must match its
 * entry in the sound table exactly, while the constant's own name is free to differ.
 */
#pragma once

/// The names in the hallway's sound table.
namespace mibbo::rooms::HallwaySoundData {

inline constexpr char BIGFRAME[] = "bigframe";
inline constexpr char FRAME_DOMINO_SE[] = "frame_domino_se";
inline constexpr char HALLWAYDRAWER_SE[] = "hallwaydrawer_se";
inline constexpr char HALLWAYPOT_SET[] = "hallwaypot_se";
inline constexpr char MAT_SE[] = "mat_se";
inline constexpr char PICTURECHANGE_SE[] = "picturechange_se";
inline constexpr char STORAGEBASKET_SE[] = "storagebasket_se";
inline constexpr char ITEM_BUTTON_SE[] = "item_button";

}  // namespace mibbo::rooms::HallwaySoundData
