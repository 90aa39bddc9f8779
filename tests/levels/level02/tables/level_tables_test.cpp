// Level 2's labels, items, flags and close-ups hold together: no duplicates, nothing that points
// at a label, item or flag the level does not have, and no item the player can never use.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "kit/navigation/dispatch_form.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/level_tables.h"
#include "table_lookup.h"

namespace wm::levels::level02 {
namespace {

using namespace lookup;

TEST(Level02Tables, LabelsAreUniqueAndIncludeEveryScreen) {
    std::set<std::string> seen;
    for (const std::string& l : allLabels()) EXPECT_TRUE(seen.insert(l).second) << "label twice: " << l;
    for (const char* screen : {"start", "inst", "game", "main1", "zoom61", "cong"})
        EXPECT_TRUE(isLabel(screen)) << screen;
}

TEST(Level02Tables, DispatcherNamesLeadToLabelsOfTheLevel) {
    for (const kit::NavName& n : kit::dispatchForm(kLevel).names)
        if (n.to) {
            EXPECT_TRUE(isLabel(n.to)) << n.name << " -> " << n.to;
        }
}

TEST(Level02Tables, FlagsAreSavedOnceEach) {
    std::set<std::string> seen;
    for (const char* f : progressFlags()) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(seen.insert(f).second) << "flag twice: " << f;
    }
}

// The close-ups "iner3", "iner6" and "iner11" set these; a flag left out of the list would be
// dropped from the save file and lost at Continue.
TEST(Level02Tables, FlagsSetByTheCloseUpsAreSaved) {
    for (const char* f : {"puzzlesolved58", "puzzlesolved60", "puzzlesolved62"}) EXPECT_TRUE(isFlag(f)) << f;
}

TEST(Level02Tables, EveryFlagTheTablesNameIsSaved) {
    std::vector<std::string> named;
    for (const kit::ItemInfo& i : strInventoryObject())
        if (i.takenFlag) named.emplace_back(i.takenFlag);
    for (const kit::DropRule& r : dropRules()) {
        if (r.hitFlag) named.emplace_back(r.hitFlag);
        if (r.setsFlag) named.emplace_back(r.setsFlag);
        for (const char* g : r.gates)
            if (g) named.emplace_back(g);
        if (const kit::PieceSocket* s = r.socket) {
            named.emplace_back(s->solvedFlag);
            for (int k = 1; k <= s->holes; ++k) named.push_back(s->flagStem + std::to_string(k));
        }
    }
    for (const DialLockRow& l : dialLocks()) {
        named.emplace_back(l.solvedFlag);
        named.emplace_back(l.clueFlag);
    }
    for (const kit::ConsumptionRule& c : consumptionRules())
        for (const char* f : c.flags)
            if (f) named.emplace_back(f);
    for (const std::string& f : named) EXPECT_TRUE(isFlag(f)) << f << " is set or read but not saved";
}

TEST(Level02Tables, ItemsHaveOneTakenFlagEachAndComeFromAViewOfTheLevel) {
    const auto items = strInventoryObject();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].takenFlag, nullptr) << "entry 0 only keeps the numbering";
    std::set<std::string> flags;
    for (size_t n = 1; n < items.size(); ++n) {
        ASSERT_NE(items[n].name, nullptr) << n;
        ASSERT_NE(items[n].takenFlag, nullptr) << n;
        EXPECT_TRUE(flags.insert(items[n].takenFlag).second) << "taken flag twice: " << items[n].takenFlag;
        ASSERT_NE(items[n].scene, nullptr) << n;
        EXPECT_TRUE(isLabel(items[n].scene)) << n << " comes from " << items[n].scene;
    }
}

// An item that neither opens a close-up nor fits any drop rule would sit in the bar for good.
TEST(Level02Tables, EveryItemHasAUse) {
    std::set<int> dropped;
    for (const kit::DropRule& r : dropRules())
        for (int n : r.items)
            if (n) dropped.insert(n);
    for (int n = 1; n < static_cast<int>(strInventoryObject().size()); ++n)
        EXPECT_TRUE(hasCloseUp(n) || dropped.count(n)) << "item " << n << " has no use";
}

TEST(Level02Tables, CloseUpsOpenOneItemCloseUpPerItem) {
    std::set<std::string> items, labels;
    for (const kit::CloseUp& c : closeUps()) {
        EXPECT_TRUE(isItem(pictureOf(c.item))) << c.item;
        EXPECT_TRUE(items.insert(c.item).second) << c.item << " twice";
        EXPECT_TRUE(labels.insert(c.label).second) << c.label << " twice";
        EXPECT_EQ(std::string(c.label).rfind("iner", 0), 0u) << c.label;
        EXPECT_TRUE(isLabel(c.label)) << c.label;
    }
}

// The wood box leaves the bar when its close-up closes after the paper inside was taken, so both
// ends of the rule must exist: the box has a close-up and the flag is the paper's taken flag.
TEST(Level02Tables, ContainerRulesNameAnItemWithACloseUp) {
    for (const kit::ConsumptionRule& c : consumptionRules()) {
        EXPECT_TRUE(isItem(c.item)) << c.item;
        if (c.container) {
            EXPECT_TRUE(hasCloseUp(c.item)) << c.item;
        }
        EXPECT_NE(c.flags[0], nullptr);
    }
}

}  // namespace
}  // namespace wm::levels::level02
