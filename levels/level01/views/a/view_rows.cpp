// Close views that only offer an item (the clip's child oc is the pick-up) or record a clue on
// entry.
#include "levels/level01/views/a/handlers.h"

namespace wm::levels::level01 {

namespace {

constexpr kit::PickupView kPickupViews[] = {
    {.view = "zoom1", .back = "main1", .clip = "fmain1_card", .picture = 1, .takenFlag = "card_taken1"},
    {.view = "zoom4", .back = "main1", .clip = "fmain1_bone", .picture = 2, .takenFlag = "bone_taken1"},
    {.view = "zoom8", .back = "main1", .clip = "fmain1_cutter", .picture = 3, .takenFlag = "cutter_taken1"},
    {.view = "zoom10", .back = "main2", .clip = "fmain2_book", .picture = 4, .takenFlag = "book_taken1"},
    {.view = "zoom12", .back = "main2", .clip = "fmain2_umbrella", .picture = 5, .takenFlag = "umbrella_taken1"},
    {.view = "zoom13", .back = "main2", .clip = "fmain2_light", .picture = 6, .takenFlag = "light_taken1"},
    {.view = "zoom19", .back = "main2", .clip = "fmain2_dustbin", .picture = 7, .takenFlag = "dustbin_taken1"},
};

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

std::span<const kit::PickupView> pickupViewRows() { return kPickupViews; }
std::span<const kit::ClueView> clueViewRows() { return kClueViews; }

}  // namespace wm::levels::level01
