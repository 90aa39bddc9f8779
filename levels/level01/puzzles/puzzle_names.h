// The flags, items and labels level 1's puzzles use, by the names the game gives them.
#pragma once

namespace wm::levels::level01::names {

// Ring puzzle of "zoom34".
inline constexpr const char* kRingView = "zoom34";
inline constexpr const char* rotate_puzdone = "rotate_puzdone";
inline constexpr const char* kappal_saw1 = "kappal_saw1";
inline constexpr const char* colorchart_taken1 = "colorchart_taken1";
inline constexpr int kClue = 28;       // the ring puzzle's reward
inline constexpr int kPaperBoat = 44;  // used up by the solved ring puzzle

// Colour sequence of "zoom35".
inline constexpr const char* kColourView = "zoom35";
inline constexpr const char* order_clikd1 = "order_clikd1";
inline constexpr const char* order_saw = "order_saw";
inline constexpr const char* puzbox_taken1 = "puzbox_taken1";
inline constexpr int kBox = 29;

// Sliding-tile puzzle of "zoom46".
inline constexpr const char* kTilesView = "zoom46";
inline constexpr const char* swape_done = "swape_done";
inline constexpr const char* swap_door1 = "swap_door1";
inline constexpr const char* swap_door2 = "swap_door2";
inline constexpr const char* dust_clean = "dust_clean";
inline constexpr const char* i33_Hit = "i33_Hit";
inline constexpr const char* key_taken2 = "key_taken2";
inline constexpr int kKey = 34;

// A confirmed colour sequence or sliding-tile puzzle opens this much later.
inline constexpr int kOpeningDelayMs = 200;
// Tile tweens, in seconds.
inline constexpr double kTileSeconds = 0.5;

}  // namespace wm::levels::level01::names
