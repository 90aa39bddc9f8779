// The keypad of zoom50: switched on by a tap, ten digit keys, reset and enter; the ten-digit code
// (a setting) counts once the dark box of zoom49 was seen lit.
#pragma once

#include <string>

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

void zoom50Handler(GameMc11& g);

// The keypad's entry, apart from its clips: appending a key's digit, and whether an entry opens.
struct KeypadEntry {
    std::string typed;  // arr1
    void press(int key);  // q1 to q10
    std::string display() const { return typed.substr(0, 10); }
    bool opens(const std::string& code, bool clueSeen) const { return clueSeen && typed == code; }
};

}  // namespace wm::levels::level11
