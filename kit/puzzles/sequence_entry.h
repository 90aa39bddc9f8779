// Sequence entry as logic: the names of the pressed buttons, appended in press order, must spell
// the answer. Only a name of the stem and one character fits, and only the last character of each
// press is held against the answer at its place, so "n10" never fits.
#pragma once

#include <string>
#include <string_view>

namespace wm::kit {

enum class SequencePress {
    Goes,     // the entry may still become the answer
    Cleared,  // the press did not fit: the entry is empty again, the press lost with it
    Spelt,    // the entry is the answer (kept: a press more clears it)
};

class SequenceEntry {
public:
    // longNames: a name of the stem and any number of characters fits ("n12"), its last character
    // held against the answer at its place.
    SequenceEntry(std::string_view answer, std::string_view stem, bool longNames = false)
        : answer_(answer), stem_(stem), longNames_(longNames) {}

    SequencePress press(std::string_view button);
    void reset() { entered_.clear(); }

    const std::string& entered() const { return entered_; }
    bool spelt() const { return entered_ == answer_; }

private:
    std::string_view answer_, stem_;
    bool longNames_ = false;
    std::string entered_;
};

}  // namespace wm::kit
