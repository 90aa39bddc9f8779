/*
 * Keeps a constant row for each of levels 1 to 12 and returns the one asked for; any other level
 * number ends the program.
 */
#include "kit/menu/menu_form.h"

#include <cstdio>
#include <cstdlib>

namespace wm::kit {

namespace {

// clang-format off
constexpr MenuForm kForms[] = {
//   lvl godown fade
    {1,  false, false},
    {2,  false, false},
    {3,  true,  true},
    {4,  false, false},
    {5,  false, false},
    {6,  false, false},
    {7,  false, false},
    {8,  true,  true},
    {9,  true,  true},
    {10, false, false},
    {11, false, false},
    {12, false, false},
};
// clang-format on

}  // namespace

const MenuForm& menuForm(int level) {
    if (level < 1 || level > 12) {
        std::fprintf(stderr, "kit: no menu for level %d\n", level);
        std::abort();
    }
    // Level 1 is at index 0, so rows must stay in level order.
    return kForms[level - 1];
}

}  // namespace wm::kit
