// Every place level 3 takes an item at says what it takes, in the order it takes them and with the
// taps between, made by the kit from its drop rules; a lock waiting for dropped items names them
// and their view.
#include <gtest/gtest.h>

#include <string>

#include "kit/manifest/drop_words.h"
#include "kit/manifest/needs.h"
#include "levels/level03/level03_needs.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {
namespace {

std::string placeOf(const kit::DropRule& r) { return kit::dropPlacePath(r, kit::levelForm(kLevel)); }

// The needs as the package generator reads them: the level's, with its tables' words.
kit::Needs tableNeeds() {
    kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    kit::addTableWords(needs, levelTables());
    return needs;
}

TEST(Level3DropPlaces, EveryPlaceNamesWhatItTakesAndNoAreaAroundItLooksLikeOne) {
    const kit::Needs needs = tableNeeds();
    const std::span<const kit::ItemInfo> items = strInventoryObject();
    for (const kit::DropRule& r : dropRules()) {
        const std::string place = placeOf(r);
        SCOPED_TRACE(std::string(r.scene) + " " + place);
        const kit::Need* need = needs.clip(r.scene, place);
        ASSERT_TRUE(need);
        EXPECT_NE(need->takes.find(items[static_cast<size_t>(r.items[0])].name), std::string::npos) << need->takes;
        if (r.area == kit::DropArea::Child) {
            const kit::Need* around = needs.clip(r.scene, r.target);
            ASSERT_TRUE(around);
            EXPECT_EQ(around->role, kit::ClipRole::Plain) << "the clip around the place takes no item";
        }
    }
}

TEST(Level3DropPlaces, StepsInTheirOrderWithTheTapsBetween) {
    struct Case {
        const char* scene;
        const char* place;
        const char* words;
    };
    const Case cases[] = {
        {"zoom37", "m4zoom37", "Here, in turn: use wire, then tap Switch on, then use three gold chains and two rings, one by one"},
        {"zoom8", "m2zoom8/a1", "Here, in turn: use oil can, then use lever"},
        {"zoom19", "m3zoom19/a1", "Here, in turn: use button, then tap Press"},
        {"iner10", "iner10mc", "Here, in turn: tap Open, then use cassette tape"},
        {"iner18", "m4zoom45/A", "Use items here: five gold biscuits, one by one"},
        {"zoom52", "m5zoom52", "Use items here: two coins, one by one"},
        {"zoom12", "m3zoom12", "Use an item here: scissor"},
        {"zoom12", "m3zoom13", ""},
    };
    const kit::Needs needs = tableNeeds();
    for (const Case& c : cases)
        EXPECT_EQ(kit::dropPlaceWords(needs, levelTables(), c.scene, c.place), c.words) << c.scene << " " << c.place;
}

TEST(Level3DropPlaces, TheJewelLockNamesItsItemsAndTheirView) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    const kit::Need* lock = needs.clip("zoom38", "m4zoom38");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->waitsFor, "the three gold chains and two rings are in place ({zoom37})");
    const kit::Need* tape = needs.clip("zoom10", "m2zoom10");
    ASSERT_TRUE(tape);
    // the tape goes into an item close-up, opened from the bar, not from a room
    EXPECT_EQ(tape->waitsFor, "the cassette tape is in the cassette player: tap the cassette player in your bar to see "
                              "it close up, and put the cassette tape in there");
    // flags no drop sets, or set in two views, are not items in one place
    const char* clues[] = {"clue_saw3", "clue_saw4"};
    EXPECT_EQ(kit::itemsInPlaceWords(levelTables(), clues), "");
    const char* twoViews[] = {"i20_hit", "i5_hit"};
    EXPECT_EQ(kit::itemsInPlaceWords(levelTables(), twoViews), "");
}

TEST(Level3DropPlaces, TheTileBoxShowsEveryPairThatSwaps) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    const kit::Need* board = needs.clip("zoom16", "m3zoom16");
    ASSERT_TRUE(board);
    const std::span<const kit::PlaceList> swaps = tileSwap16().tiles.swaps;
    for (size_t a = 1; a < swaps.size(); ++a)
        for (int b : swaps[a])
            if (b) {
                const int lo = std::min(static_cast<int>(a), b), hi = std::max(static_cast<int>(a), b);
                EXPECT_NE(board->words.find(std::to_string(lo) + "-" + std::to_string(hi)), std::string::npos) << a << " " << b;
            }
}

}  // namespace
}  // namespace wm::levels::level03
