#include "levels/level03/common/stateful_rows.h"

#include "levels/level03/game_mc3.h"

namespace wm::levels::level03 {

namespace {

using kit::Opens;

// clang-format off
constexpr kit::StatefulClip kRows[] = {
    // click-to-open
    {.view = "zoom7",  .back = "main2", .clip = "m2zoom7",  .opens = Opens::ByClick, .doneFlag = "box_clicked", .sound = "episode1_cboard", .openLabel = "s2", .rewards = {{{"obj1", 4}}}},
    {.view = "iner2",  .clip = "iner2mc",  .opens = Opens::ByClick, .doneFlag = "billbook_clicked",   .openLabel = "s2"},
    {.view = "iner9",  .clip = "iner9mc",  .opens = Opens::ByClick, .doneFlag = "locket_clicked",     .openLabel = "s2"},
    {.view = "iner11", .clip = "iner11mc", .opens = Opens::ByClick, .doneFlag = "box1_clicked",       .openLabel = "s2", .rewards = {{{"obj1", 45}}}},
    {.view = "iner13", .clip = "iner13mc", .opens = Opens::ByClick, .doneFlag = "box2_clicked",       .openLabel = "s2", .rewards = {{{"obj1", 47}}}},
    {.view = "iner15", .clip = "iner15mc", .opens = Opens::ByClick, .doneFlag = "cluepaper1_clicked", .openLabel = "p1"},
    {.view = "iner16", .clip = "iner16mc", .opens = Opens::ByClick, .doneFlag = "cluepaper2_clicked", .openLabel = "p1"},
    {.view = "iner17", .clip = "iner17mc", .opens = Opens::ByClick, .doneFlag = "cluepaper3_clicked", .openLabel = "p1"},
    // played by their drop rule from "s1"
    {.view = "zoom13", .back = "main3", .clip = "m3zoom13", .doneFlag = "i8_hit",  .rewards = {{{"obj1", 9}}}},
    {.view = "zoom14", .back = "main3", .clip = "m3zoom14", .doneFlag = "i9_hit",  .rewards = {{{"obj1", 10}}}},
    {.view = "zoom17", .back = "main3", .clip = "m3zoom17", .doneFlag = "i12_hit", .rewards = {{{"obj1", 13}}}},
    {.view = "zoom18", .back = "main3", .clip = "m3zoom18", .doneFlag = "i6_hit",  .rewards = {{{"obj1", 14}}}},
    {.view = "zoom29", .back = "main4", .clip = "m4zoom29", .doneFlag = "i18_hit", .rewards = {{{"obj1", 48}}}},
    {.view = "zoom30", .back = "main4", .clip = "m4zoom30", .doneFlag = "i48_hit", .rewards = {{{"obj1", 19}}}},
    {.view = "zoom39", .back = "main4", .clip = "m4zoom39", .doneFlag = "i26_hit", .rewards = {{{"obj1", 49}}}},
    // the card reader: used, the view goes back to "main4", where the exit door opens
    {.view = "zoom46", .back = "main4", .clip = "m4zoom46", .doneFlag = "i32_hit", .returnTo = {"main4"}},
    {.view = "zoom54", .back = "main5", .clip = "m5zoom54", .doneFlag = "i39_hit"},
    {.view = "zoom58", .back = "main5", .clip = "m5zoom58", .doneFlag = "i33_hit", .rewards = {{{"obj1", 43}}}},
    {.view = "iner1",  .clip = "iner1mc",  .doneFlag = "sccissor_hit", .rewards = {{{"obj1", 44}}}},
};
// clang-format on

constexpr kit::StatefulClips kSet{.rows = kRows, .dialStem = "n"};

}  // namespace

const kit::StatefulClips& statefulClips() { return kSet; }

void statefulView(GameMc3& g, const char* label) { kit::enterStatefulView(g, kSet, label); }

}  // namespace wm::levels::level03
