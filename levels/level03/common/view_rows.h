// A close view as a row: where its back arrow leads and the stateful clips (rows of
// clip_table.cpp) it binds. Each scene group keeps a table of these.
#pragma once

#include <array>
#include <span>

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

struct ViewRow {
    const char* view;
    const char* back;  // nullptr: an item close-up, which keeps the back arrow where it was
    std::array<const char*, 2> clips{};  // unused entries nullptr
};

// Binds the view's clips; a clip the package lacks is reported.
void enterView(GameMc3& g, const ViewRow& v);
// The row of view in rows, or nullptr.
const ViewRow* viewRow(std::span<const ViewRow> rows, const char* view);
// A scene table's view entry over a group's rows: enterView with the label's row.
template <std::span<const ViewRow> (*Rows)()>
void rowView(GameMc3& g, const char* label) {
    if (const ViewRow* v = viewRow(Rows(), label)) enterView(g, *v);
}

}  // namespace wm::levels::level03
