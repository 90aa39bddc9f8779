// A one-stroke drawing as logic: points clicked in turn, each click after the first joining a line
// from the chain end to the point clicked. The record of every click must spell one of the
// accepted tours; once it has left them all, only a new attempt (reset) can match again. The
// chain ends may be forgotten on their own (the line wiped, the record kept).
#pragma once

#include <span>
#include <string>

namespace wm::kit {

struct StrokeClick {
    bool draws = false;  // a line from `from` to the point clicked
    std::string from;
    bool solved = false;  // the record now spells an accepted tour
};

class OneStroke {
public:
    explicit OneStroke(std::span<const char* const> accepted) : accepted_(accepted) {}

    StrokeClick click(const std::string& point);
    void reset();         // a new attempt: record emptied, chain ends forgotten
    void forgetEnds();    // the chain starts afresh at the next click; the record stays
    void clearRecord() { record_.clear(); }

    const std::string& record() const { return record_; }
    const std::string& end() const { return end_; }  // the point the drawing ends at, or empty

private:
    std::span<const char* const> accepted_;
    std::string record_;
    std::string end_;
};

}  // namespace wm::kit
