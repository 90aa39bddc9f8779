#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// In the order the press handler tests them. None of these items has a drop rule.
constexpr kit::CloseUp kCloseUps[] = {
    {"i1", "iner1"},   {"i4", "iner2"},   {"i17", "iner3"},  {"i42", "iner4"},  {"i20", "iner5"},
    {"i21", "iner6"},  {"i27", "iner7"},  {"i28", "iner8"},  {"i14", "iner9"},  {"i19", "iner10"},
    {"i44", "iner11"}, {"i41", "iner12"}, {"i29", "iner13"},
};

// At every game start, in this order; the first four also when their container's close-up closes.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"pendent_taken1", nullptr}, 17, true},
    {{"ropeweight_taken1", nullptr}, 14, true},
    {{"boat_taken1", nullptr}, 19, true},
    {{"cwheel_taken4", nullptr}, 41, true},
    {{"i31_Hit", "i31_Hit2"}, 31},
    {{"i33_Hit", "i33_Hit2"}, 33},
};

}  // namespace

std::span<const kit::CloseUp> closeUpTable() { return kCloseUps; }
std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level01
