// The sound classes level 1 plays, by name.
#pragma once

namespace wm::levels::level01 {

inline constexpr const char* kArrowClick = "Level1_Arrow_click";
inline constexpr const char* kItemCollect = "itemcollect";
inline constexpr const char* kDialClick = "Level1_Click";
// Also played twice when the candy box of "zoom9" opens: at once, then again 200 ms later as the
// clip starts.
inline constexpr const char* kSlide = "Level1_slide";
inline constexpr const char* kDrawerOpening = "Level1_Drawer_Opening";
// The drop rule for item 24 in "zoom5" plays this with a delay of 1000 ms.
inline constexpr const char* kCupboardDoor = "Level1_cupboard_door";
inline constexpr const char* kDoorOpen = "Level1_door_open";
inline constexpr const char* kDoorOpenGate = "dooropen";
inline constexpr const char* kMusic = "Level1_soundBg";

inline constexpr const char* kDragClipClass = "tweenMc1";
inline constexpr const char* kSoundPanelClass = "soundMc1";

}  // namespace wm::levels::level01
