#include "levels/level06/puzzles/ball_maze.h"

#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

int digit(std::string_view text, size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1;
}

bool listed(std::string_view digits, int column) {
    return column >= 0 && column <= 9 && digits.find(static_cast<char>('0' + column)) != std::string_view::npos;
}

int groupIndex(char letter) {
    for (size_t i = 0; i < BallMaze::kGroups.size(); ++i)
        if (BallMaze::kGroups[i].letter == letter) return static_cast<int>(i);
    return -1;
}

}  // namespace

void BallMaze::start() {
    cells_.fill(kEmpty);
    for (std::string_view ball : INIT_BALL_POSITIONS) {
        const int row = digit(ball, 0), column = digit(ball, 2), f = digit(ball, 4);
        if (row < 0 || column < 0 || f < 0 || row >= TOTAL_ROWS || column >= TOTAL_COLUMNS) continue;
        cells_[row * TOTAL_COLUMNS + column] = f;
    }
    open_.fill(false);
    selected_ = kNone;
}

void BallMaze::select(int cell) {
    if (frame(cell) > kEmpty) selected_ = cell;
}

bool BallMaze::groupOpen(char letter) const {
    const int i = groupIndex(letter);
    return i >= 0 && open_[i];
}

bool BallMaze::checkGateOpen(int gate) const {
    switch (gate) {
        case GATE_ID_1: return groupOpen('b');
        case GATE_ID_2: return groupOpen('b') && groupOpen('w');
        case 3:
        case 4: return groupOpen('y') && groupOpen('r');
        default: return false;
    }
}

int BallMaze::getGateByBallPosition(int direction) const {
    if (selected_ == kNone) return 5;
    const int row = selected_ / TOTAL_COLUMNS, column = selected_ % TOTAL_COLUMNS;
    for (int gate = 1; gate <= 4; ++gate) {
        std::string_view pos = GATE_POS[gate];
        if (digit(pos, 0) != row) continue;
        if (direction == LEFT_MOVE && digit(pos, 4) == column) return gate;
        if (direction == RIGHT_MOVE && digit(pos, 2) == column) return gate;
    }
    return 5;
}

bool BallMaze::checkMovePossiblebyGateOnlyORMovePossible(int direction) const {
    if (selected_ == kNone) return false;
    const int row = selected_ / TOTAL_COLUMNS, column = selected_ % TOTAL_COLUMNS;
    switch (direction) {
        case TOP_MOVE: return row > 0;
        case DOWN_MOVE: return row < TOTAL_ROWS - 1;
        case LEFT_MOVE:
            if (column == 0) return false;
            if (!listed(LEFT_MOVE_RESTRICT_WAY, column)) return true;
            return checkGateOpen(getGateByBallPosition(direction));
        case RIGHT_MOVE:
            if (column == TOTAL_COLUMNS - 1) return false;
            if (!listed(RIGHT_MOVE_RESTRICT_WAY, column)) return true;
            return checkGateOpen(getGateByBallPosition(direction));
        default: return false;
    }
}

bool BallMaze::move(int direction) {
    if (!checkMovePossiblebyGateOnlyORMovePossible(direction)) return false;
    static constexpr int kStep[] = {-1, 1, -TOTAL_COLUMNS, TOTAL_COLUMNS};
    const int target = selected_ + kStep[direction];
    if (frame(target) != kEmpty) return false;
    cells_[target] = cells_[selected_];
    cells_[selected_] = kEmpty;
    selected_ = target;
    checkAndOpenGate();
    return true;
}

void BallMaze::checkAndOpenGate() {
    for (size_t i = 0; i < kGroups.size(); ++i) {
        bool any = false;
        for (int cell : kGroups[i].keyCells)
            if (cell >= 0 && cells_[cell] != kEmpty) any = true;
        open_[i] = any;
    }
}

bool BallMaze::solved() const {
    for (std::string_view ball : GOAL_BALL_POSITIONS) {
        const int row = digit(ball, 0), column = digit(ball, 2), f = digit(ball, 4);
        if (row < 0 || column < 0 || row >= TOTAL_ROWS || column >= TOTAL_COLUMNS) return false;
        if (cells_[row * TOTAL_COLUMNS + column] != f) return false;
    }
    return true;
}

}  // namespace wm::levels::level06
