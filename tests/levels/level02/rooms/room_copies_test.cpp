// Room views set the copies of their close views' clips from the flags on every entry.
#include <gtest/gtest.h>

#include "bank_rig.h"

namespace wm::test {
namespace {

// Drives one game through room views and checks that each clip copy stands where the flags put it.
// The first test runs a table: every case leaves for main6, resets the game, sets its own flags
// and only then enters its room, because the copies are set on entry. It looks at the clip's
// frame, that the clip stands still, and at up to two children. The second test covers the sockets
// and the tile swap, piece by piece.
struct CopyCase {
    const char* what;
    const char* room;
    std::vector<const char*> flags;
    const char* clip;
    int frame;                   // 0: the clip's last frame
    const char* hiddenChild = nullptr;
    const char* shownChild = nullptr;
};

TEST(Level02RoomCopies, ShowTheStateTheFlagsGive) {
    const CopyCase cases[] = {
        {"a lock not yet open", "main1", {}, "puzz3", 1},
        {"an open lock keeps its coin", "main1", {"puzzlesolved3"}, "puzz3", 0, nullptr, "puzz3/mc"},
        {"an open lock whose coin was taken", "main1", {"puzzlesolved3", "starcoin1"}, "puzz3", 0, "puzz3/mc"},
        {"the cabinet's first step", "main1", {"puzzlesolved1"}, "puzz1", 3},
        {"the later stage wins", "main1", {"puzzlesolved1", "puzzlesolved2"}, "puzz1", 5},
        {"the clue shows its hotspot", "main1", {"puzzlesolved2"}, "puzz2", 2},
        {"coins in the holder", "main1", {"starcoin_hit2"}, "puzz7/c2", 0},
        {"an empty coin place", "main1", {"starcoin_hit2"}, "puzz7/c1", 1},
        {"the coin socket opened", "main2", {"puzzlesolved17"}, "puzz19", 2},
        {"the tile swap solved", "main2", {"puzzlesolved17", "puzzlesolved51", "accesscard1"}, "puzz19", 0, "puzz19/mc"},
        {"the symbol socket opened", "main3", {"puzzlesolved24"}, "puzz28", 3, nullptr, "puzz28/mc"},
        {"a copy that is the item itself", "main3", {"tape"}, "puzz23", 1, "puzz23"},
        {"the second item of a copy", "main3", {"puzzlesolved25", "pinkpig"}, "puzz31", 0, "puzz31/mc1", "puzz31/mc"},
        {"the disk in the drive", "main4", {"tape_hit"}, "puzz46", 3},
        {"the prints, the last that holds", "main5", {"magnifier_hit", "powder_hit", "brush_hit"}, "puzz56", 7},
        {"the finger print taken", "main5", {"magnifier_hit1", "salotape_hit", "thumbprint"}, "puzz60", 7},
        {"the tiles solved", "main5", {"puzzlesolved53", "magnifier"}, "puzz59", 0, "puzz59/mc"},
    };
    BankRig r;
    r.newGame();
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Going to main6 first makes the next step a real entry, even where the case before ended
        // in the same room. Flags are only ever added below, so without the reset they would pile
        // up from case to case.
        r.go("main6");
        r.game->resets();
        for (const char* f : c.flags) r.game->setFlag(f);
        r.go(c.room);
        rt::ClipPtr clip = r.at(c.clip);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->currentFrame(), c.frame ? c.frame : clip->totalFrames());
        EXPECT_FALSE(clip->isPlaying());
        if (c.hiddenChild) {
            // A failed ASSERT ends the whole test, so the cases after this one do not run.
            ASSERT_TRUE(r.at(c.hiddenChild));
            EXPECT_FALSE(r.at(c.hiddenChild)->visible());
        }
        if (c.shownChild) {
            ASSERT_TRUE(r.at(c.shownChild));
            EXPECT_TRUE(r.at(c.shownChild)->visible());
        }
    }
}

// The sockets' places show the pieces already in, the others not at all; main5 shows the tile
// swap's start until it is solved.
TEST(Level02RoomCopies, UnsolvedSocketsAndTilesShowTheirPlaces) {
    BankRig r;
    r.newGame();
    // Set before the room is entered: coin_hit2 and coin_hit4 must give alpha 1 to i2 and i4 and
    // leave i1 and i3 at 0.
    r.set({"coin_hit2", "coin_hit4", "symbol_hit5"});
    r.go("main2");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(r.at("puzz19/i" + std::to_string(k))->alpha(), k == 2 || k == 4 ? 1 : 0) << k;
    r.go("main3");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.at("puzz28/i" + std::to_string(k))->alpha(), k == 5 ? 1 : 0) << k;
    r.go("main5");
    // Entry k - 1 is the frame of tile k: tile 1 shows frame 4, tile 14 frame 10. Every frame from
    // 1 to 14 occurs once.
    const int start[] = {4, 7, 9, 8, 6, 13, 12, 2, 5, 1, 3, 11, 14, 10};
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(r.frameOf("puzz59/i" + std::to_string(k)), start[k - 1]) << k;
}

}  // namespace
}  // namespace wm::test
