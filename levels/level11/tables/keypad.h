// The keypad of "zoom50": its row on the kit's keypad, its keys' digits and the ten-digit code it
// waits for. The code is a setting; the stand-in package's clue art shows the default.
#pragma once

#include <span>
#include <string>

#include "kit/puzzles/keypad_clip.h"
#include "runtime/settings/settings.h"

namespace wm::levels::level11 {

constexpr const char* kKeypadCodeKey = "level11.keypad_code";
constexpr const char* kKeypadCodeDefault = "4071936285";

// strArr: [0] empty, keys q1 to q9 type "1" to "9", q10 types "0".
std::span<const char* const> strArr();

// The screen "computer": off with its switch k1 on frame 1, keys q1 to q10, reset1, entr and txt1
// on frame 2, solved from frame 3 on. The code counts once the dark box of zoom49 was seen lit; the
// row has none of its own, as the level reads it from the settings at each try.
const kit::KeypadTable& keypadTable();

std::span<const rt::SettingKey> settingKeys();

// The code from the settings: ten digits, else the default with *problem naming the setting.
std::string keypadCode(const rt::Settings& settings, std::string* problem = nullptr);
bool isKeypadCode(const std::string& text);

}  // namespace wm::levels::level11
