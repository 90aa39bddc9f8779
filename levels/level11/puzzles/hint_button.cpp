/*
 * Keeps the hint buttons as constant rows and finds one by its view's name, which the slide
 * handlers then bind to their clip.
 */
#include "levels/level11/puzzles/hint_button.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level11 {

namespace {

// clang-format off
constexpr kit::HintButton kHints[] = {
    {.view = "zoom34", .clueFlag = "puzzlesolved27", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"},
    {.view = "zoom63", .clueFlag = "puzzlesolved43", .openButton = "btn", .closeButton = "btn", .openKey = "hint_btnclkf", .closeKey = "hint_btnclkf1"},
    {.view = "zoom67", .clueFlag = "puzzlesolved14", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btn2fn", .closeKey = "hint_btn2fn1"},
};
// clang-format on

}  // namespace

// The row lives in the static table, so the caller never frees it; "zoom67" gives the row whose
// clue flag is "puzzlesolved14".
const kit::HintButton* hintButtonOf(const char* view) {
    return kit::rowNamed<kit::HintButton>(kHints, &kit::HintButton::view, view);
}

}  // namespace wm::levels::level11
