#include "levels/level02/rooms/text_boxes.h"

#include "kit/scene/clue_views.h"
#include "levels/level02/game_mc2.h"

namespace wm::levels::level02 {

namespace {

// startmain2pop and stopmain2pop, startmain3pop and stopmain3pop; their buttons' handlers btfun
// and btfun2
constexpr kit::TextBox kBoxes[] = {
    {.scene = "main2", .clip = "main2pop", .closedFlag = "puzzlesolved79", .closeButton = "btn", .closedFrame = 2},
    {.scene = "main3", .clip = "main3pop", .closedFlag = "puzzlesolved80", .closeButton = "btn", .closedFrame = 2},
};

}  // namespace

void enterTextBox(GameMc2& g, const char* room) { kit::enterTextBox(g, kBoxes, room); }

}  // namespace wm::levels::level02
