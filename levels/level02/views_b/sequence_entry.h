// The rule of level 2's sequence-button panels: the names of the pressed buttons, appended in
// press order, must spell the answer. Only the last character of each press is held against the
// answer, so a name of two characters is tested by its digit, and "n10" never fits.
#pragma once

#include <string>
#include <string_view>

namespace wm::levels::level02 {

enum class SequencePress {
    Goes,     // the entry may still become the answer
    Cleared,  // the press did not fit: the entry is empty again, the press lost with it
    Spelt,    // the entry is the answer (kept: a press more clears it)
};

SequencePress pressSequence(std::string& entered, std::string_view button, std::string_view answer);

}  // namespace wm::levels::level02
