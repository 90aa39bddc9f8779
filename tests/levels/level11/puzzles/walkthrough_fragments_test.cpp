// The walkthrough pieces of the hex board and the tile slides, each played by the script runner
// from the state its first lines name (room, items, flags), on the generated package.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "tests/levels/level11/rooms/yard_rig.h"

namespace wm::test {
namespace {

struct Piece {
    const char* file;
    const char* room;
    std::initializer_list<int> items;
    std::initializer_list<const char*> flags;
};

void play(const Piece& p) {
    SCOPED_TRACE(p.file);
    std::ifstream in(std::string(WM_SOURCE_DIR) + "/tests/levels/level11/walkthrough/" + p.file);
    ASSERT_TRUE(in) << "cannot read " << p.file;
    std::stringstream text;
    text << in.rdbuf();
    app::Script script;
    const auto error = app::parseScript(text.str(), p.file, script);
    ASSERT_FALSE(error) << error->message;
    YardRig r;
    r.continueAt(p.room, p.items, p.flags);
    std::ostringstream out;
    app::ScriptRunner runner(r.loop, r.clock, out);
    const app::ScriptOutcome outcome = runner.run(script);
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(r.label(), p.room) << "ends where it started";
}

TEST(Level11WalkthroughPieces, TheHexBoardSolvedAndSkipped) {
    play({"hex_slid.txt", "main4", {63}, {}});
    play({"hex_skipped.txt", "main4", {63}, {}});
}

// Each slide on its own: the licence and the id card that zoom67 looks for come from zoom63's key.
TEST(Level11WalkthroughPieces, TheTileSlidesSolvedAndSkipped) {
    play({"slide63_slid.txt", "main6", {68}, {}});
    play({"slide63_skipped.txt", "main6", {68}, {}});
    play({"slide67_slid.txt", "main6", {67}, {}});
    play({"slide67_skipped.txt", "main6", {67}, {"puzzlesolved28"}});
}

}  // namespace
}  // namespace wm::test
