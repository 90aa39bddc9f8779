/*
 * Serves the button and answer tables as read-only spans and works out single dial steps, keeping
 * no state between calls.
 */
#include "levels/level02/views_c/step_dial_panel.h"

namespace wm::levels::level02 {

namespace {

// Lists shorter than five are padded with 0, which ends them; A8 fills all five and has no end
// mark.
constexpr PanelButton kButtons[] = {
    {"A1", {4, 7, 11}},
    {"A2", {5, 9, 12}},
    {"A3", {4, 5}},
    {"A4", {11, 12}},
    {"A5", {3, 10}},
    {"A6", {2, 8}},
    {"A7", {1, 6}},
    {"A8", {6, 7, 8, 9, 10}},
    {"A9", {1, 2, 3}},
};

constexpr int kAnswer[kPanelDials + 1] = {0, 4, 4, 3, 2, 4, 1, 5, 1, 7, 4, 2, 4};

}  // namespace

std::span<const PanelButton> puzz45Buttons() { return kButtons; }
std::span<const int> puzz45Answer() { return kAnswer; }

const PanelButton* panelButton(std::string_view name) {
    for (const PanelButton& b : kButtons)
        if (name == b.name) return &b;
    return nullptr;
}

int nextDialFrame(int frame, int frames) { return frame + 1 >= frames ? 1 : frame + 1; }

}  // namespace wm::levels::level02
