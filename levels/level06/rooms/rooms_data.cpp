#include "levels/level06/rooms/rooms_data.h"

namespace wm::levels::level06 {

namespace {

// The arrows between the rooms: the garage door leads to "main2" once open (a child of doorz1),
// the pen-drive and key doors of "main2" to "main3" and "main4" (children of the doors); main4
// leads on to main5 and main5 to main6; each room has its way back.
constexpr const char* kHot1[] = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8"};
constexpr const char* kHot2[] = {"zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16",
                                 "zoom17", "zoom18", "zoom19", "zoom20", "zoom62", "bmain1"};
constexpr const char* kHot3[] = {"zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27",
                                 "zoom28", "zoom29", "zoom30", "zoom31", "zoom32", "zoom33", "zoom34",
                                 "zoom35", "zoom36", "zoom37", "main2"};
constexpr const char* kHot4[] = {"zoom38", "zoom39", "zoom40", "zoom41", "zoom42", "zoom43", "zoom44",
                                 "zoom45", "zoom46", "zoom47", "zoom48", "zoom49", "zoom50", "zoom51",
                                 "zoom52", "zoom53", "main2",  "main5"};
constexpr const char* kHot5[] = {"zoom54", "zoom55", "zoom56", "zoom59", "main4", "main6"};
constexpr const char* kHot6[] = {"zoom57", "zoom58", "zoom61", "main5"};

// clang-format off
constexpr RoomClip kClips2[] = {
    {"puzz18", {}, {{{nullptr, "redwire"}}}},
    {"puzz11", {}, {{{nullptr, "onewayspanner"}}}},
    {"puzz13", {{{"puzzlesolved10", nullptr}}}, {{{"mc", "circuitsymbol"}, {"mc1", "plusball1"}}}},
    {"puzz14", {{{"circuitsymbol_hit", nullptr}}}},
};
constexpr RoomClip kClips3[] = {
    {"puzz37", {{{"puzzlesolved20", nullptr}}}, {{{nullptr, "plusball3"}}}},
    {"puzz32", {{{"accesscard_hit", "a2"}, {"puzzlesolved46", nullptr}}}},
    {"puzz30", {{{"puzzlesolved45", nullptr}}}, {{{"mc1", "reversecluecard"}, {"mc", "finlever"}}}},
    {"puzz36", {}, {{{nullptr, "rinchspanner"}}}},
    {"puzz34", {}, {{{nullptr, "bluewire"}}}},
    {"puzz35", {}, {{{nullptr, "doorlever"}}}},
    {"puzz31", {{{"puzzlesolved19", nullptr}}}, {{{"mc", "accesscard"}}}},
    {"puzz29", {{{"puzzlesolved17", "a2"}, {"pendrive_hit", "a3"}, {"puzzlesolved18", "a4"}}}, {{{"mc", "printpaper"}}}},
    {"puzz28", {{{"puzzlesolved16", nullptr}}}, {{{"mc", "pendrive"}}}},
    {"puzz27", {{{"button_hit", nullptr}}}},
    {"puzz26", {{{"puzzlesolved15", nullptr}}}, {{{"mc", "button"}}}},
    {"puzz25", {{{"batteries_hit", nullptr}}}},
    {"puzz21", {{{"puzzlesolved12", nullptr}}}},
    {"puzz22", {{{"puzzlesolved13", nullptr}}}, {{{"mc", "suitcase"}}}},
    {"puzz24", {{{"puzzlesolved14", nullptr}}}, {{{"mc", "suitcasesymbol"}}}},
};
constexpr RoomClip kClips4[] = {
    {"puzz38", {{{"puzzlesolved21", nullptr}}}, {{{"mc", "opencoin"}}}},
    {"puzz39", {{{"opencoin_hit", "a2"}, {"puzzlesolved22", nullptr}}}},
    {"puzz41", {{{"puzzlesolved24", nullptr}}}, {{{"mc", "voltmeter"}}}},
    {"puzz43", {{{"voltmeter_hit", "a2"}, {"puzzlesolved26", nullptr}}}},
    {"puzz44", {{{"puzzlesolved27", nullptr}}}, {{{"mc", "battery1"}, {"mc1", "battery2"}, {"mc2", "battery3"}}}},
    {"puzz46", {{{"puzzlesolved32", nullptr}}}, {{{"mc", "battery5"}, {"mc1", "battery6"}}}},
    {"puzz50", {{{"puzzlesolved35", nullptr}}}, {{{"mc", "cluebook"}}}},
    {"puzz51", {{{"puzzlesolved36", nullptr}}}, {{{"mc", "minusball2"}}}},
    {"puzz52", {}, {{{nullptr, "bigspanner"}}}},
};
constexpr RoomClip kClips5[] = {
    {"puzz55", {{{"puzzlesolved40", nullptr}}}, {{{"mc1", "batterybig"}, {"mc2", "greenarrowbtn"}}}},
    {"puzz56", {}, {{{nullptr, "smallspanner"}}}},
};
constexpr RoomClip kClips6[] = {
    {"puzz57", {{{"finlever_hit", "a2"}, {"puzzlesolved51", nullptr}}}},
};
// clang-format on

constexpr RoomRow kRooms[] = {
    {"main1", kHot1, {}},      {"main2", kHot2, kClips2}, {"main3", kHot3, kClips3},
    {"main4", kHot4, kClips4}, {"main5", kHot5, kClips5}, {"main6", kHot6, kClips6},
};

}  // namespace

std::span<const RoomRow> roomTable() { return kRooms; }

const RoomRow* roomRow(const std::string& label) {
    for (const RoomRow& r : kRooms)
        if (label == r.label) return &r;
    return nullptr;
}

}  // namespace wm::levels::level06
