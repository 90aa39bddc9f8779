#include "levels/level01/puzzles/puzzle_controls.h"

namespace wm::levels::level01 {

bool onLabel(const PuzzleHost& host, const std::string& label) {
    const rt::ClipPtr level = host.levelClip();
    return level && level->currentLabel() == label;
}

void backArrowResponds(const PuzzleHost& host, bool responds) {
    const rt::ClipPtr level = host.levelClip();
    if (rt::ClipPtr arrow = level ? level->child("downbtn") : nullptr) arrow->setMouseEnabled(responds);
}

}  // namespace wm::levels::level01
