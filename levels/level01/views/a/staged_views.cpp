// Close views whose clip goes through the family's stages "a" to "d", each waiting for its step:
// the drain of "zoom14" (the crow bar, the lantern and the umbrella go in, in that order, each by
// its drop rule; the last stage gives the box) and the saw box of "zoom33" (the saw cuts it open,
// a click on its lid L opens it, the book lies inside). Rooms "main2" and "main6" show them too.
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

using kit::Opens;

// startfmain2_drain1, middlefmain2_drain1, middlefmain2_drain2, lastfmain2_drain; startfmain6_key1,
// middlefmain6_key1, lastfmain6_key1
constexpr kit::StagedClip kRows[] = {
    {.view = "zoom14", .back = "main2", .clip = "fmain2_drain",
     .stages = {{{.label = "a", .doneFlag = "i16_Hit"},
                 {.label = "b", .doneFlag = "i6_Hit"},
                 {.label = "c", .doneFlag = "i5_Hit"},
                 {.label = "d", .rewards = {{{"oc", 17, "holebox_taken1"}}}}}}},
    {.view = "zoom33", .back = "main6", .clip = "fmain6_key2",
     .stages = {{{.label = "a", .doneFlag = "i26_Hit"},
                 {.label = "b", .doneFlag = "Lmoveclick_Lock", .opens = Opens::ByClick, .clickArea = "L",
                  .openLabel = "b1", .sound = kDrawerOpening},
                 {.label = "c", .rewards = {{{"oc", 27, "brownbook_taken3"}}}}}}},
};

constexpr kit::StagedClips kSet{.rows = kRows};

}  // namespace

const kit::StagedClips& stagedViews1() { return kSet; }

}  // namespace wm::levels::level01
