#include "levels/level11/tables/keypad.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kStrArr[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

constexpr rt::SettingKey kKeys[] = {
    {kKeypadCodeKey, rt::SettingType::String, kKeypadCodeDefault, false,
     "level 11: the ten digits the keypad of the garage computer opens to"},
};

}  // namespace

std::span<const char* const> strArr() { return kStrArr; }

std::span<const rt::SettingKey> settingKeys() { return kKeys; }

bool isKeypadCode(const std::string& text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string keypadCode(const rt::Settings& settings, std::string* problem) {
    if (!settings.has(kKeypadCodeKey)) return kKeypadCodeDefault;
    const std::string code = settings.get<std::string>(kKeypadCodeKey);
    if (isKeypadCode(code)) return code;
    if (problem)
        *problem = std::string("setting ") + kKeypadCodeKey + " is \"" + code +
                   "\", not ten digits; the keypad takes " + kKeypadCodeDefault;
    return kKeypadCodeDefault;
}

}  // namespace wm::levels::level11
