// The colour sequence of "zoom35": thirteen presses of the buttons S1 to S5 in the order of the
// answer text strs. A wrong press starts the sequence over.
#pragma once

#include <string>
#include <string_view>

namespace wm::levels::level01 {

class ColourSequence {
public:
    enum class Press { Right, Wrong };

    // Appends the button's name ("S1" to "S5") to st. Right when its digit is the answer's at the
    // same place; a wrong press empties st again, so it does not start a new try.
    Press press(std::string_view button);
    void reset() { st_.clear(); }

    const std::string& st() const { return st_; }
    bool complete() const;  // st is the whole answer
    int presses() const { return static_cast<int>(st_.size() / 2); }

private:
    std::string st_;
};

}  // namespace wm::levels::level01
