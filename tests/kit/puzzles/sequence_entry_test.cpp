// Sequence entry against a short answer of buttons b1 to b3.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/sequence_entry.h"

namespace wm::kit {
namespace {

using P = SequencePress;

TEST(SequenceEntry, EachPressGoesClearsOrSpellsTheAnswer) {
    struct Case {
        const char* name;
        std::vector<const char*> presses;
        std::vector<P> results;
        const char* entered;
    };
    // A press that clears is not kept as the start of the next entry: after b2 b3 b2 spells the
    // answer, a fourth b2 gives Cleared and leaves nothing entered, though b2 is the right first
    // button.
    const Case cases[] = {
        {"the answer", {"b2", "b3", "b2"}, {P::Goes, P::Goes, P::Spelt}, "b2b3b2"},
        {"a wrong first press", {"b1"}, {P::Cleared}, ""},
        {"the wrong press is lost with the entry", {"b2", "b1", "b3"}, {P::Goes, P::Cleared, P::Cleared}, ""},
        {"a new entry after a clear", {"b2", "b1", "b2"}, {P::Goes, P::Cleared, P::Goes}, "b2"},
        {"a press past the answer clears it", {"b2", "b3", "b2", "b2"}, {P::Goes, P::Goes, P::Spelt, P::Cleared}, ""},
        {"a name of another stem never fits", {"x2"}, {P::Cleared}, ""},
        {"a name of two digits never fits", {"b2", "b31"}, {P::Goes, P::Cleared}, ""},
        {"an empty name never fits", {""}, {P::Cleared}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceEntry e{"b2b3b2", "b"};
        // Every press is checked against its own result, so a wrong verdict midway fails even if
        // the final entry is right.
        for (size_t i = 0; i < c.presses.size(); ++i) EXPECT_EQ(e.press(c.presses[i]), c.results[i]) << i;
        EXPECT_EQ(e.entered(), c.entered);
        EXPECT_EQ(e.spelt(), std::string(c.entered) == "b2b3b2");
    }
}

TEST(SequenceEntry, ResetStartsANewEntry) {
    SequenceEntry e{"b2b3", "b"};
    e.press("b2");
    e.reset();
    EXPECT_EQ(e.entered(), "");
    // After b2, b3 would have spelt the answer, so Cleared proves that the reset dropped the b2.
    EXPECT_EQ(e.press("b3"), P::Cleared);
}

}  // namespace
}  // namespace wm::kit
