// The twin-disc puzzle of "zoom33": two discs of twelve places in four arms of three. A piece
// slides into an empty neighbouring place of its arm, a disc turns a quarter (each arm's pictures
// to the next arm), and the transfer button carries a piece between disc 1's place 5 and disc 2's
// place 11 when exactly one of them is empty. Solved when six given places show the six distinct
// pieces, once the plate's clue has been seen.
#pragma once

#include <array>
#include <span>
#include <string>

namespace wm::levels::level12 {

class TwinDiscs {
public:
    static constexpr int kPlaces = 12;
    static constexpr int kEmpty = 8;  // the empty place's frame; 1 is a plain piece, 2 to 7 distinct
    static constexpr int kTransfer1 = 5;   // disc 1's transfer place
    static constexpr int kTransfer2 = 11;  // disc 2's

    enum class Transfer { None, ToDisc1, ToDisc2 };
    // A place the goal looks at and the piece (frame) it must show.
    struct GoalPlace {
        int disc, place, picture;
    };

    TwinDiscs();  // the start pictures; tempname is not part of a visit and survives restart()

    void restart();  // a new visit: the start pictures again
    int picture(int disc, int place) const;  // 0 for no such place
    // A click on place k of disc d; true when a piece moved. The remembered place name (shared by
    // both discs) decides where a middle piece goes when both its ends are empty.
    bool slide(int disc, int place);
    void turn(int disc);  // a quarter turn: place k's picture to place k + 3, 10..12 to 1..3
    // The transfer button: the piece leaves its place at once; land() shows it at the other.
    Transfer transfer();
    void land();
    bool solved(bool clueSeen) const;
    const std::string& tempname() const { return tempname_; }

    static std::span<const int> neighbours(int place);  // radj[place]; empty for no place
    static std::span<const int> startPictures(int disc);  // firstarr1 / firstarr2, [0] unused
    static std::span<const GoalPlace> goal();             // the six places the plate's clue shows

private:
    std::array<std::array<int, kPlaces + 1>, 3> discs_{};  // [1] and [2]
    std::string tempname_;
    int landDisc_ = 0, landPlace_ = 0, carried_ = 0;
};

}  // namespace wm::levels::level12
