/*
 * Holds the event names for scenes, the download, the tablet and its map, the emotions and the
 * common buttons. What gets recorded is the text, not the identifier: renaming a constant leaves
 * the data alone, while changing a text splits one step into two names. As inline constants they
 * can be included in many sources and still have one definition.
 */
#pragma once

/// Steps of a child's way through the app. Each is an analytics event without parameters.
namespace mibbo::services::FunnelConstants {

// The identifiers end in SCEME but the texts in "scene", so copy the text, not the identifier,
// when searching the records.
inline constexpr char USER_FLOW_INTRO_SCEME[] = "userflow_introscene";
inline constexpr char USER_FLOW_TITLE_SCEME[] = "userflow_titlescene";
inline constexpr char USER_FLOW_Video_SCEME[] = "userflow_videoscene";
// Start and end are separate events, apart from the one for the download scene.
inline constexpr char USER_FLOW_DOWNLOAD_Start[] = "userflow_download_start";
inline constexpr char USER_FLOW_DOWNLOAD_End[] = "userflow_download_end";
inline constexpr char USER_FLOW_DOWNLOAD_SCEME[] = "userflow_downloadscene";
inline constexpr char USER_FLOW_LIVINGROOM_SCEME[] = "userflow_livingroomscene";
inline constexpr char USER_FLOW_BATHROOM_SCEME[] = "userflow_bathroomscene";
inline constexpr char USER_FLOW_MibboROOM_SCEME[] = "userflow_mibboroomscene";
inline constexpr char USER_FLOW_Yard_SCEME[] = "userflow_yardscene";
inline constexpr char USER_FLOW_Kitchen_SCEME[] = "userflow_kitchenscene";
// The text has no "room", unlike the identifier.
inline constexpr char USER_FLOW_HallwayROOM_SCEME[] = "userflow_hallwayscene";
inline constexpr char USER_FLOW_Tablet_UI_OPEN[] = "userflow_tablet_open";
inline constexpr char USER_FLOW_Tablet_UI_Game[] = "userflow_tablet_game";
inline constexpr char USER_FLOW_Tablet_UI_Video[] = "userflow_tablet_video";
inline constexpr char USER_FLOW_Tablet_UI_Invent[] = "userflow_tablet_invent";
inline constexpr char USER_FLOW_Tablet_UI_Close[] = "userflow_tablet_close";
// The map steps share the prefix "userflow_tablet_" with the tablet's own steps, so a search by
// that prefix finds both.
inline constexpr char USER_FLOW_Tablet_MAP_OPEN[] = "userflow_tablet_map_open";
inline constexpr char USER_FLOW_Tablet_MAP_LIVINGROOM[] = "userflow_tablet_map_livingroom";
// The map's text says "babyroom"; no scene text above uses that word.
inline constexpr char USER_FLOW_Tablet_MAP_Babyroom[] = "userflow_tablet_map_babyroom";
inline constexpr char USER_FLOW_Tablet_MAP_Bathroom[] = "userflow_tablet_map_bathroom";
inline constexpr char USER_FLOW_Tablet_MAP_Yard[] = "userflow_tablet_map_yard";
inline constexpr char USER_FLOW_Tablet_MAP_Kitchen[] = "userflow_tablet_map_kitchen";
inline constexpr char USER_FLOW_Tablet_MAP_Close[] = "userflow_tablet_map_close";
inline constexpr char USER_FLOW_Emotion_UI_Open[] = "userflow_emotion_open";
inline constexpr char USER_FLOW_Emotion_UI_SAD[] = "userflow_emotion_sad";
inline constexpr char USER_FLOW_Emotion_UI_ANGRY[] = "userflow_emotion_angry";
inline constexpr char USER_FLOW_Emotion_UI_Happy[] = "userflow_emotion_happy";
inline constexpr char USER_FLOW_Emotion_UI_Heart[] = "userflow_emotion_heart";
inline constexpr char USER_FLOW_Emotion_UI_Dance[] = "userflow_emotion_dance";
inline constexpr char USER_FLOW_CommonButton_UI_Moreapps[] = "userflow_commonbutton_moreapps";
inline constexpr char USER_FLOW_CommonButton_UI_Settings[] = "userflow_commonbutton_settings";
inline constexpr char USER_FLOW_CommonButton_UI_Tablet[] = "userflow_commonbutton_tablet";
// The text is singular, "map", while the identifier says Maps.
inline constexpr char USER_FLOW_CommonButton_UI_Maps[] = "userflow_commonbutton_map";

}  // namespace mibbo::services::FunnelConstants
