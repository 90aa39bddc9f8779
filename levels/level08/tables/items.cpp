// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
// "daimond" is the name as the bar shows it; picture 16 is never given.
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

// The position is the picture number that drop rules, close-ups, consumption rules and rewards
// use, so a row inserted or moved would shift every later item. Names cannot serve as keys, since
// "piece", "lever", "handle", "paper" and "tag" repeat. Items 31 to 43 must stay the thirteen
// board pieces in order, because piece(k) in the drop rules takes item 30 + k. For example,
// pressing item 26 opens "iner8", which hands out item 28; its "fush_taken" then removes 26 from
// the bar.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"scissor", "scissor_taken", "zoom1"},
    {"toy key", "opener1_taken", "zoom2"},
    {"lever", "lever1_taken", "zoom3"},
    {"piece", "shape1_taken", "zoom5"},
    {"piece", "shape2_taken", "zoom4"},
    {"piece", "shape3_taken", "zoom34"},
    {"suction cups", "circle_taken", "zoom6"},
    {"box", "box_taken", "zoom8"},
    {"rod", "spring_taken", "zoom12"},
    {"handle", "clock_taken", "zoom14"},
    {"wire", "cable_taken", "zoom17"},
    {"lever", "lever2_taken", "zoom18"},
    {"guitar", "kittar_taken", "zoom19"},
    {"paper", "cluepaper1_taken", "zoom16"},
    {"scroll", "cluepaper2_taken", "zoom20"},
    {"tag", nullptr, nullptr},
    {"cork opener", "opener2_taken", "zoom24"},
    {"screwdriver", "screwdriver_taken", "zoom26"},
    {"brush", "brush_taken", "zoom27"},
    {"handle", "starlever_taken", "zoom29"},
    {"daimond", "diamond_taken", "zoom30"},
    {"puzzle box", "puzzbox_taken", "zoom31"},
    {"scraper", "chisel_taken", "zoom38"},
    {"tag", "numplate_taken", "zoom39"},
    {"bow and arrow", "bow_taken", "zoom40"},
    {"nutcracker", "toy_taken", "zoom15"},
    {"glass box", "cluebox_taken", "zoom28"},
    {"fuse", "fush_taken", "iner8"},
    {"paper", "cluepaper4_taken", "iner9"},
    {"button", "button_taken", "iner10"},
    {"piece", "piece1_taken", "zoom1"},
    {"piece", "piece2_taken", "zoom1"},
    {"piece", "piece3_taken", "zoom23"},
    {"piece", "piece4_taken", "zoom23"},
    {"piece", "piece5_taken", "iner1"},
    {"piece", "piece6_taken", "zoom18"},
    {"piece", "piece7_taken", "zoom18"},
    {"piece", "piece8_taken", "zoom26"},
    {"piece", "piece9_taken", "zoom26"},
    {"piece", "piece10_taken", "zoom15"},
    {"piece", "piece11_taken", "zoom15"},
    {"piece", "piece12_taken", "iner1"},
    {"piece", "piece13_taken", "iner1"},
};

}  // namespace

// The span holds 44 entries for 43 numbers, so the last valid number is size() - 1.
std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level08
