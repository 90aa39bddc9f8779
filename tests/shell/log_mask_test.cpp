// A storage address that carries credentials never reaches the log with them.
#include <gtest/gtest.h>

#include "shell/app_shell/log_mask.h"
#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

TEST(LogMask, TheUserInfoOfEveryAddressIsMasked) {
    const std::pair<const char*, const char*> cases[] = {
        {"level package http://user:secret@host/QZ5/QZ_1.json: HTTP 404",
         "level package http://***@host/QZ5/QZ_1.json: HTTP 404"},
        {"https://a:b@h:8080?x=1 and ftp://c@d#f", "https://***@h:8080?x=1 and ftp://***@d#f"},
        {"http://p%40ss:w@rd@host/", "http://***@host/"},
        {"file:///srv/store/QZ5/ mail me@host", "file:///srv/store/QZ5/ mail me@host"},
        {"http://host/path@not-user-info", "http://host/path@not-user-info"},
        {"\"http://u:p@h\" ends://", "\"http://***@h\" ends://"},
    };
    for (const auto& [line, masked] : cases) EXPECT_EQ(shell::maskUserInfo(line), masked) << line;
}

TEST(LogMask, AFailedDownloadFromACredentialedStorageLogsNoSecret) {
    ShellRig rig("http://player:hunter2@127.0.0.1:1/");
    rig.toMenu();
    rig.downAt(rig.find("icon_clip2"));
    ASSERT_TRUE(rig.runUntil([&] { return !rig.shell->openingLevel(); }, 60000));
    bool named = false;
    for (const std::string& line : rig.logged) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("player"), std::string::npos) << line;
        named = named || line.find("http://***@127.0.0.1:1/") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the failure still names the address";
}

}  // namespace
}  // namespace wm::test
