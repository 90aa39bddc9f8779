// The ball-and-gate maze of "zoom33" as logic: 9 rows by 7 columns, five balls (cell frames 2 to
// 6; 1 is empty), two walls between columns 1|2 and 3|4 crossed only at four gates, and four gate
// groups that stand open while a ball of any colour is on one of their key cells. One press moves
// the selected ball one cell.
#pragma once

#include <array>
#include <string>

namespace wm::levels::level06 {

class BallMaze {
public:
    static constexpr int kCells = 63;
    static constexpr int kEmpty = 1;
    static constexpr int kNone = -1;

    struct GateGroup {
        char letter;                 // its clips are letter + 1 .. letter + clips
        int clips;
        std::array<int, 3> keyCells;  // -1: unused
    };
    static constexpr std::array<GateGroup, 4> kGroups = {{
        {'b', 3, {14, 30, 51}},
        {'y', 2, {28, 33, -1}},
        {'r', 2, {42, 47, -1}},
        {'w', 1, {9, -1, -1}},
    }};

    BallMaze() { start(); }

    // The start layout, all gates closed and no ball selected: every maze shown starts afresh, so
    // a selection of an earlier visit never moves a ball of this one.
    void start();

    // mcSelected: a ball becomes the selection; an empty cell changes nothing.
    void select(int cell);
    // moveFun: true when the selected ball moved one cell in direction d (LEFT_MOVE .. DOWN_MOVE).
    bool move(int direction);

    int frame(int cell) const { return cell >= 0 && cell < kCells ? cells_[cell] : 0; }
    int selection() const { return selected_; }
    bool groupOpen(char letter) const;   // the group's clips show frame 2
    bool solved() const;                 // the goal's balls on their cells (GOAL_BALL_POSITIONS)

    // The move rule and its parts, for the selected ball as the gates stand now.
    bool checkMovePossiblebyGateOnlyORMovePossible(int direction) const;
    int getGateByBallPosition(int direction) const;  // 1 to 4, or 5 at no gate
    bool checkGateOpen(int gate) const;

private:
    void checkAndOpenGate();

    std::array<int, kCells> cells_{};
    std::array<bool, 4> open_{};
    int selected_ = kNone;
};

}  // namespace wm::levels::level06
