/*
 * Pins what parseScript() accepts and what it refuses. A script text goes in with a file name, the
 * parsed lines come back through the Script argument, and the returned error tests false on
 * success or carries a message headed by file and line. Most messages are compared whole, so a
 * change of wording in the parser has to be made here too.
 */
#include <gtest/gtest.h>

#include "app/script/script.h"

using wm::app::parseScript;
using wm::app::Script;

TEST(ScriptParse, ReadsCommandsWordsAndQuotes) {
    Script s;
    auto err = parseScript("# a comment\n\ntap gameMc/play\n  expect text **/score \"Score : 1667\" # why\nwait 500\nexpect label #0 \"\" # note\nquit\n",
                           "walk.txt", s);
    // The message is read only when the check fails, so an empty err is not followed.
    ASSERT_FALSE(err) << err->message;
    ASSERT_EQ(s.lines.size(), 5u);
    EXPECT_EQ(s.lines[0].number, 3);
    EXPECT_EQ(s.lines[0].command, "tap");
    EXPECT_EQ(s.lines[1].words, (std::vector<std::string>{"text", "**/score", "Score : 1667"}));
    EXPECT_EQ(s.lines[2].words[0], "500");
    // "#0" stays a word while "# note" is dropped as a comment, and two quotes with nothing
    // between them still make a word.
    EXPECT_EQ(s.lines[3].words, (std::vector<std::string>{"label", "#0", ""}));
}

// A number must fit what it turns into: 99999999999 is past a 32-bit integer, and 1e400 is past
// the largest double, about 1.8e308.
TEST(ScriptParse, RefusesBadLinesWithFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump a", "f.txt:1: unknown command \"jump\""},
        {"tap", "f.txt:1: tap takes 1 word(s), found 0"},
        {"\nwait soon", "f.txt:2: wait takes milliseconds from 0 to 3600000, found \"soon\""},
        {"expect colour a b", "f.txt:1: unknown check \"colour\""},
        {"expect label a", "f.txt:1: expect label takes 2 word(s)"},
        {"drag a to b", "f.txt:1: drag takes PATH onto PATH"},
        {"tap \"open", "f.txt:1: unclosed quote"},
        {"waitfor frame a 3", "f.txt:1: waitfor takes: label PATH LABEL [MS]"},
        // numbers that look like numbers but could not be read, or not into what they become
        {"wait .", "f.txt:1: wait takes milliseconds from 0 to 3600000, found \".\""},
        {"wait -.", "f.txt:1: wait takes milliseconds from 0 to 3600000, found \"-.\""},
        {"wait 1e20", "f.txt:1: wait takes milliseconds from 0 to 3600000, found \"1e20\""},
        {"wait 1000000000000", "f.txt:1: wait takes milliseconds from 0 to 3600000, found \"1000000000000\""},
        {"wait -5", "f.txt:1: wait takes milliseconds from 0 to 3600000, found \"-5\""},
        {"tapat . 5", "f.txt:1: tapat takes two numbers from -100000 to 100000"},
        {"tapat 5 1e400", "f.txt:1: tapat takes two numbers from -100000 to 100000"},
        {"expect frame #0 .", "f.txt:1: expect frame takes a frame number"},
        {"expect frame #0 99999999999", "f.txt:1: expect frame takes a frame number"},
        {"expect frame #0 2.5", "f.txt:1: expect frame takes a frame number"},
        {"waitfor label a b 1e12", "f.txt:1: waitfor's limit must be milliseconds from 0 to 3600000"},
    };
    for (const auto& c : cases) {
        Script s;
        auto err = parseScript(c.text, "f.txt", s);
        ASSERT_TRUE(err) << c.text;
        EXPECT_EQ(err->message, c.message);
    }
}

TEST(ScriptParse, RefusesAWaitOfHundredsOfDigits) {
    Script s;
    auto err = parseScript("tap a\nwait " + std::string(400, '9'), "f.txt", s);
    ASSERT_TRUE(err);
    // Searching back from position 0 can match only at the start, so this tests the prefix and
    // leaves the 400 digits out.
    EXPECT_EQ(err->message.rfind("f.txt:2: wait takes milliseconds", 0), 0u) << err->message;
}
