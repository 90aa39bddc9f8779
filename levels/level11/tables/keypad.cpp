/*
 * Supplies the keypad's clip row, its key texts and the code that opens it. The row is constant
 * data, while the code is looked up in the settings on each call to keypadCode, which tests the
 * text with isKeypadCode and falls back to the built-in default. The length of ten ties the parts
 * together: the default, the check and the row's shownLength have to agree on it.
 */
#include "levels/level11/tables/keypad.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kStrArr[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

// The setting is text rather than a number so that a leading zero survives: "0123456789" is a
// valid code and keeps its ten characters.
constexpr rt::SettingKey kKeys[] = {
    {kKeypadCodeKey, rt::SettingType::String, kKeypadCodeDefault, false,
     "level 11: the ten digits the keypad of the garage computer opens to"},
};

}  // namespace

std::span<const char* const> strArr() { return kStrArr; }

// The three flags named here, puzzlesolved11, puzzlesolved40 and puzzlesolved41, must stay in
// progressFlags(), or the keypad's progress would not be saved and restored.
const kit::KeypadTable& keypadTable() {
    static constexpr kit::KeypadTable kTable{
        .name = "computer", .keyStem = "q", .enterKey = "entr", .clearKey = "reset1", .display = "txt1",
        .code = nullptr, .gate = "puzzlesolved11", .solvedFlag = "puzzlesolved40", .pressSound = nullptr,
        .usedItem = 0, .openLabel = nullptr, .reward = {}, .keyTexts = kStrArr, .firstKey = 1, .litKeys = false,
        .shownLength = 10, .switchKey = "k1", .switchedFlag = "puzzlesolved41", .keysFrame = 2,
        .openDelayMs = 200, .openFrame = 3};
    return kTable;
}

std::span<const rt::SettingKey> settingKeys() { return kKeys; }

// The length test comes first, so empty text fails at once. Comparing with '0' and '9' directly
// admits ASCII digits alone: "40719 6285" has ten characters but fails at the blank.
bool isKeypadCode(const std::string& text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string keypadCode(const rt::Settings& settings, std::string* problem) {
    // An absent setting is normal and reports nothing. *problem is written only for a malformed
    // code and never cleared, so a caller that tests it should pass in an empty string.
    if (!settings.has(kKeypadCodeKey)) return kKeypadCodeDefault;
    const std::string code = settings.get<std::string>(kKeypadCodeKey);
    if (isKeypadCode(code)) return code;
    if (problem)
        *problem = std::string("setting ") + kKeypadCodeKey + " is \"" + code +
                   "\", not ten digits; the keypad takes " + kKeypadCodeDefault;
    // The default is returned unchecked, so it must itself be ten digits.
    return kKeypadCodeDefault;
}

}  // namespace wm::levels::level11
