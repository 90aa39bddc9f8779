// The step-dial panel of zoom45 as data: nine buttons A1 to A9, each stepping its own set of the
// twelve dials n1 to n12, and the dial frames that open the panel.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace wm::levels::level02 {

constexpr int kPanelDials = 12;
constexpr const char* kPanelSkipKey = "puzzlesolved54";

struct PanelButton {
    const char* name;
    std::array<int, 5> dials;  // dial numbers; 0 ends the list
};

std::span<const PanelButton> puzz45Buttons();
std::span<const int> puzz45Answer();  // [k] is dial n<k>'s frame; [0] unused

// The button of that name, or nullptr.
const PanelButton* panelButton(std::string_view name);

// One step of a dial of `frames` frames: it rests on frames 1 to frames - 1, so the step after the
// last of those comes back to 1.
int nextDialFrame(int frame, int frames);

}  // namespace wm::levels::level02
