// The keypad of "zoom50": its keys' digits and the ten-digit code it waits for. The code is a
// setting; the stand-in package's clue art shows the default.
#pragma once

#include <span>
#include <string>

#include "runtime/settings/settings.h"

namespace wm::levels::level11 {

constexpr const char* kKeypadCodeKey = "level11.keypad_code";
constexpr const char* kKeypadCodeDefault = "4071936285";

// strArr: [0] empty, keys q1 to q9 type "1" to "9", q10 types "0".
std::span<const char* const> strArr();

std::span<const rt::SettingKey> settingKeys();

// The code from the settings: ten digits, else the default with *problem naming the setting.
std::string keypadCode(const rt::Settings& settings, std::string* problem = nullptr);
bool isKeypadCode(const std::string& text);

}  // namespace wm::levels::level11
