/*
 * Checks form encoding, the adding of query variables to an address, and the opening of addresses
 * in a browser. The two text functions run through tables of input and expected output.
 * RecordingBrowser shows which addresses are accepted or refused, while Browser starts a real
 * child process whose output file reveals the exact arguments it received. That child runs
 * alongside the test, so its file is polled with a time limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "runtime/net/browser.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using wm::rt::Browser;
using wm::rt::GetVars;
using wm::rt::RecordingBrowser;

TEST(FormEncode, KeepsOnlyTheUnreservedBytes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Encoding goes byte by byte with upper-case hex: the two UTF-8 bytes of an accented e become
    // %C3%A9. A space turns into +, which is why a literal + must become %2B.
    const Case cases[] = {
        {"Escape Game", "Escape+Game"},
        {"a*b-c.d_e", "a*b-c.d_e"},
        {"http://h/p?x=1&y=2", "http%3A%2F%2Fh%2Fp%3Fx%3D1%26y%3D2"},
        {"100%+~", "100%25%2B%7E"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(wm::rt::formEncode(c.in), c.out) << c.in;
}

TEST(WithGetVars, AppendsToTheQueryBeforeAnyFragment) {
    struct Case {
        const char* url;
        GetVars vars;
        const char* out;
    };
    // The joining character depends on the address: ? when there is no query, & after an existing
    // one, nothing after a bare trailing ?. Variables go in front of #, because a fragment is not
    // sent to the server.
    const Case cases[] = {
        {"https://s/sharer.php", {{"u", "http://g/p"}, {"t", "Wick Moor"}},
         "https://s/sharer.php?u=http%3A%2F%2Fg%2Fp&t=Wick+Moor"},
        {"https://s/home?lang=en", {{"status", "a&b"}}, "https://s/home?lang=en&status=a%26b"},
        {"https://s/home?", {{"status", "x"}}, "https://s/home?status=x"},
        {"https://s/home#top", {{"k", "v"}}, "https://s/home?k=v#top"},
        {"https://s/home", {}, "https://s/home"},
    };
    for (const Case& c : cases) EXPECT_EQ(wm::rt::withGetVars(c.url, c.vars), c.out) << c.url;
}

TEST(RecordingBrowser, OpensOnlyWebAddresses) {
    RecordingBrowser b;
    // A leading dash could be read as a browser option, and a scheme without a host leads nowhere.
    // Scheme case is ignored both ways: JavaScript: is refused, HTTPS: accepted.
    const char* refusedAddresses[] = {"javascript:alert(1)", "file:///etc/passwd", "JavaScript:x", "ftp://h/",
                                      "-new-window", "", "http://", "https:///path", "http://h/\r\nX: y"};
    for (const char* a : refusedAddresses) EXPECT_FALSE(b.open(a)) << a;
    EXPECT_TRUE(b.opened().empty());
    EXPECT_EQ(b.refused().size(), std::size(refusedAddresses));

    EXPECT_TRUE(b.open("HTTPS://walk.example/level1"));
    EXPECT_TRUE(b.open("http://s/sharer.php", {{"u", "a b"}}));
    EXPECT_THAT(b.opened(), ElementsAre("HTTPS://walk.example/level1", "http://s/sharer.php?u=a+b"));
}

TEST(Browser, PassesTheAddressAsOneLiteralArgumentWithoutAShell) {
    namespace fs = std::filesystem;
    // sh -c passes the first word after the script as $0, so this path becomes the output file and
    // the loop sees just the two arguments behind it.
    fs::path out = fs::temp_directory_path() / ("wm_browser_" + std::to_string(::getpid()));
    fs::remove(out);
    // The stand-in browser writes each argument it got on its own line.
    std::vector<std::string> command = {"/bin/sh", "-c", "for a; do printf '%s\\n' \"$a\"; done > \"$0\"",
                                        out.string(), "--new-window", "{url}"};
    std::vector<std::string> log;
    Browser browser(command, [&](const std::string& m) { log.push_back(m); });

    // Each special character here would change the command if a shell parsed it. The address holds
    // no ?, so the variable is joined with one.
    const std::string hostile = "http://h/a;rm -rf $HOME`id`|x&y=\"1\"";
    ASSERT_TRUE(browser.open(hostile, {{"q", "a b"}}));
    std::string written;
    // Two newlines mean both arguments are written. While there is none, npos + 1 wraps to 0 and
    // the outer search also finds nothing. The wait ends after about 5 seconds.
    for (int i = 0; i < 500 && written.find('\n', written.find('\n') + 1) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        written = s.str();
    }
    EXPECT_EQ(written, "--new-window\n" + hostile + "?q=a+b\n");
    fs::remove(out);

    EXPECT_FALSE(browser.open("javascript:alert(1)"));
    // One entry also proves that the successful open logged nothing.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("not http or https"));

    Browser missing({"/nonexistent/wickmoor-browser"}, [&](const std::string& m) { log.push_back(m); });
    EXPECT_FALSE(missing.open("https://h/"));
    EXPECT_THAT(log.back(), HasSubstr("cannot start browser"));
}
