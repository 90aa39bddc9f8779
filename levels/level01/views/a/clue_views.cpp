// Close views that show a clue: entering one records it.
#include "levels/level01/views/a/handlers.h"

namespace wm::levels::level01 {

namespace {

constexpr kit::ClueView kClueViews[] = {
    {.view = "zoom2", .back = "main1", .clue = "mClue1_Saw"},  // the four clues of the lock of "zoom26"
    {.view = "zoom3", .back = "main1", .clue = "mClue2_Saw"},
    {.view = "zoom17", .back = "main2", .clue = "mClue3_Saw"},
    {.view = "zoom18", .back = "main2", .clue = "mClue4_Saw"},
    {.view = "zoom6", .back = "main1", .clue = "dClue1_Saw"},  // the four clues of the lock in the close-up of item 41
    {.view = "zoom7", .back = "main1", .clue = "dClue2_Saw"},
    {.view = "zoom23", .back = "main2", .clue = "dClue3_Saw"},
    {.view = "zoom24", .back = "main2", .clue = "dClue4_Saw"},
    {.view = "zoom28", .back = "main5", .clue = "Clue4_Saw"},  // the lock of "zoom29"
};

}  // namespace

std::span<const kit::ClueView> clueViewRows() { return kClueViews; }

}  // namespace wm::levels::level01
