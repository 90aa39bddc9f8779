/*
 * Reads a script from the walkthrough directory, parses it and runs it on the rig's own loop and
 * clock, so its effects stay in the rig's game for the caller to check. A failed line is reported
 * together with the runner's output.
 */
#include "tests/levels/level11/puzzles/script_fragment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/script/script.h"
#include "app/script/script_runner.h"

namespace wm::test {

void playScriptPiece(YardRig& r, const std::string& file) {
    const std::string path = std::string(WM_LEVEL11_WALKTHROUGH_DIR) + "/" + file;
    std::ifstream in(path);
    // ASSERT_TRUE and FAIL return from this function alone, which must be void for them. The
    // calling test carries on, already marked as failed.
    ASSERT_TRUE(in) << "cannot read " << path;
    std::stringstream text;
    text << in.rdbuf();
    app::Script script;
    if (auto error = app::parseScript(text.str(), file, script)) FAIL() << error->message;
    std::ostringstream out;
    app::ScriptRunner runner(r.loop, r.clock, out);
    const app::ScriptOutcome outcome = runner.run(script);
    EXPECT_TRUE(outcome.passed) << outcome.failure << "\n" << out.str();
}

}  // namespace wm::test
