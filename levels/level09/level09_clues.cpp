#include "levels/level09/level09_clues.h"

#include <string>

#include "kit/manifest/clue_words.h"
#include "levels/level09/views/a/dial_locks.h"

namespace wm::levels::level09 {

namespace {

constexpr int kLanternLit = 4;  // m2zoom11 opened by the lantern, its last frame

// "4-dial lock: 7 4 5 6"
std::string lockCode(const char* view) {
    const std::span<const int> answer = lockAnswer(view);
    if (answer.empty()) return std::string("no lock in ") + view;
    return std::to_string(answer.size()) + "-dial lock: " + kit::dialWords(answer);
}

constexpr kit::ClueNeed kClues[] = {
    {.scene = "zoom2", .path = "clue", .words = [] { return lockCode("zoom3"); }},
    {.scene = "zoom11", .path = "m2zoom11", .frame = kLanternLit, .words = [] { return lockCode("zoom12"); }},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level09
