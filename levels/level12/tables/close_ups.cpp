// Items that open a close-up when pressed, and the items that leave the bar by the kit's own rules.
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

namespace {

// In the order the press tests them. No item opens "iner4"; no scene hands out item 32.
constexpr kit::CloseUp kCloseUps[] = {
    {"i2", "iner1"},  {"i9", "iner2"},  {"i20", "iner3"}, {"i23", "iner5"}, {"i28", "iner6"},
    {"i39", "iner7"}, {"i32", "iner8"}, {"i33", "iner9"}, {"i26", "iner10"},
};

// At every game start, in this order; the first four also when their container's close-up closes
// with everything taken out of it. The scraper and the hammer go after their third use.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"hammer_taken1"}, 2, true},
    {{"cutkey_taken1", "weightkey_taken1"}, 23, true},
    {{"circlesqure_taken1", "circlesqure_taken2"}, 28, true},
    {{"finalhand_taken1"}, 26, true},
    {{"i6_Hit", "i6_Hit1", "i6_Hit2"}, 6},
    {{"i36_Hit", "i36_Hit1", "i36_Hit2"}, 36},
};

// Tested at every opening of a lock with a clue: the lock of "zoom26" uses the cassette player up.
constexpr LockRemovalRow kLockRemovals[] = {
    {"num5_Corrected", 32},
    {"num3_Corrected", 20},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }
std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }
std::span<const LockRemovalRow> lockRemovals() { return kLockRemovals; }

}  // namespace wm::levels::level12
