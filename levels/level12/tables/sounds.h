// The sound classes level 12 plays, by name.
#pragma once

namespace wm::levels::level12 {

// Being inline, each name has one definition shared by all the sources that include this header.
inline constexpr const char* kArrowClick = "Level1_Arrow_click";
inline constexpr const char* kItemCollect = "itemcollect";
inline constexpr const char* kDialClick = "Level1_Click";
// The click-opened stages of the view rows, such as "b" of "zoom25", name this sound.
inline constexpr const char* kSlide = "Level1_slide";
inline constexpr const char* kMusic = "Level12_soundBg";

inline constexpr const char* kDragClipClass = "Level12_tweenMc1";
inline constexpr const char* kSoundPanelClass = "soundMc12";

}  // namespace wm::levels::level12
