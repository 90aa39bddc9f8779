/*
 * Enters a close view from its table row, found by view name: the back arrow's target is set
 * first, then up to two clips are bound, with a warning for each that fails.
 */
#include "levels/level03/common/view_rows.h"

#include <string>

#include "kit/tables/row_named.h"
#include "levels/level03/common/clip_rows.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"

namespace wm::levels::level03 {

void enterView(GameMc3& g, const ViewRow& v) {
    if (v.back) g.backFrame = v.back;  // item close-ups leave it alone
    for (const char* c : v.clips)
        if (c && !bindClipRow(g, c, Where::View)) g.warn(std::string(v.view) + " has no clip " + c);
}

const ViewRow* viewRow(std::span<const ViewRow> rows, const char* view) {
    return kit::rowNamed<ViewRow>(rows, &ViewRow::view, view);
}

}  // namespace wm::levels::level03
