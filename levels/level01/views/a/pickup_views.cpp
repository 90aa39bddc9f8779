// Close views that only offer an item: the clip's child oc is the pick-up.
#include "levels/level01/views/a/handlers.h"

namespace wm::levels::level01 {

namespace {

// A row's picture and takenFlag must agree with the items table: "zoom10" offers picture 4, and
// item 4 there has book_taken1 and "zoom10" as well.
constexpr kit::PickupView kPickupViews[] = {
    {.view = "zoom1", .back = "main1", .clip = "fmain1_card", .picture = 1, .takenFlag = "card_taken1"},
    {.view = "zoom4", .back = "main1", .clip = "fmain1_bone", .picture = 2, .takenFlag = "bone_taken1"},
    {.view = "zoom8", .back = "main1", .clip = "fmain1_cutter", .picture = 3, .takenFlag = "cutter_taken1"},
    {.view = "zoom10", .back = "main2", .clip = "fmain2_book", .picture = 4, .takenFlag = "book_taken1"},
    {.view = "zoom12", .back = "main2", .clip = "fmain2_umbrella", .picture = 5, .takenFlag = "umbrella_taken1"},
    {.view = "zoom13", .back = "main2", .clip = "fmain2_light", .picture = 6, .takenFlag = "light_taken1"},
    {.view = "zoom19", .back = "main2", .clip = "fmain2_dustbin", .picture = 7, .takenFlag = "dustbin_taken1"},
};

}  // namespace

// Views that give an item only after some step are not among these rows: "zoom14", for one, offers
// item 17 at its last stage and is a staged view.
std::span<const kit::PickupView> pickupViewRows() { return kPickupViews; }

}  // namespace wm::levels::level01
