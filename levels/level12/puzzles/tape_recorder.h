// The tape recorder's keys in "zoom24": the keys pressed so far (st) must follow the order
// "S1S2S3S4" (strs). Each press compares the last character entered with the answer's at the same
// place; a wrong one starts over, the full answer is the clue of the lock in "zoom26".
#pragma once

#include <string>

namespace wm::levels::level12 {

class TapeRecorder {
public:
    enum class Press {
        Ignored,   // the cassette player's close-up has not been seen: no key reacts
        Wrong,     // st emptied: the display and every key back on frame 1
        Step,      // the key and the display step to their next frame
        Complete,  // as Step, and the order is complete: st emptied, the clue set
    };

    static constexpr const char* kOrder = "S1S2S3S4";  // strs

    Press press(const std::string& key, bool orderSeen);
    const std::string& st() const { return st_; }
    void clear() { st_.clear(); }  // a new game

private:
    std::string st_;
};

}  // namespace wm::levels::level12
