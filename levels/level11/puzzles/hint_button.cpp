#include "levels/level11/puzzles/hint_button.h"

#include <string>

#include "kit/scene/clip_steps.h"
#include "kit/tables/row_named.h"
#include "levels/level11/game_mc11.h"

namespace wm::levels::level11 {

namespace {

// clang-format off
constexpr HintButton kHints[] = {
    {.view = "zoom34", .clueFlag = "puzzlesolved27", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"},
    {.view = "zoom63", .clueFlag = "puzzlesolved43", .openButton = "btn", .closeButton = "btn", .openKey = "hint_btnclkf", .closeKey = "hint_btnclkf1"},
    {.view = "zoom67", .clueFlag = "puzzlesolved14", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btn2fn", .closeKey = "hint_btn2fn1"},
};
// clang-format on

// At one stage the button child takes one tap, which sends the clip on to the other stage.
void armStageButton(const rt::ClipPtr& hint, const char* button, const char* key, const char* to) {
    const rt::WeakClip weak = hint;
    kit::armClick(hint->child(button), key, [weak, button, key, to] {
        rt::ClipPtr h = weak.lock();
        if (!h) return;
        kit::disarm(h->child(button), key);
        h->gotoAndStop(to);
    });
}

}  // namespace

const HintButton* hintButtonOf(const char* view) {
    return kit::rowNamed<HintButton>(kHints, &HintButton::view, view);
}

void bindHint(GameMc11& g, const rt::ClipPtr& hint, const HintButton& row) {
    if (!hint) return g.warn(std::string("no hint button to bind in ") + row.view);
    const auto atS1 = [&g, row](const rt::ClipPtr& h) {  // hint_btnfun1
        h->stop();
        if (g.flag(row.clueFlag) && h->currentLabel() == "s1") h->gotoAndStop("s2");
    };
    kit::bindAtLabel(hint, "s1", atS1);
    kit::bindAtLabel(hint, "s2", [row](const rt::ClipPtr& h) {  // hint_btnfun2
        h->stop();
        armStageButton(h, row.openButton, row.openKey, "s3");
    });
    kit::bindAtLabel(hint, "s3", [row](const rt::ClipPtr& h) {  // hint_btnfun3
        h->stop();
        armStageButton(h, row.closeButton, row.closeKey, "s2");
    });
    // a clip already standing on "s1" when bound takes its step now
    if (hint->currentLabel() == "s1") atS1(hint);
}

}  // namespace wm::levels::level11
