// A settings file broken in the middle of a secret must not echo the secret in the error, which the
// app prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/settings/settings.h"

using ::testing::HasSubstr;
using ::testing::Not;
using wm::rt::SettingKey;
using wm::rt::Settings;
using wm::rt::SettingType;
namespace fs = std::filesystem;

TEST(SettingsFileSecrets, ABrokenFileNeverEchoesWhatItHolds) {
    constexpr SettingKey keys[] = {{"pushSender", SettingType::String, "", true, ""},
                                   {"storage", SettingType::String, "", false, ""}};
    const fs::path path = fs::temp_directory_path() / ("wm_settings_secret_" + std::to_string(::getpid()) + ".json");
    const char* broken[] = {
        R"({"pushSender": "918273645501)",            // the closing quote is missing
        "{\"pushSender\": \"9182736\t45501\"}",        // a raw tab inside the string
        R"({"pushSender": "918273645501\q"})",        // a bad escape
        R"({"storage": "x", "pushSender": 918273645501x})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::ofstream(path) << text;
        Settings settings{keys};
        auto r = settings.loadFile(path);
        EXPECT_FALSE(r);
        EXPECT_THAT(r.error, HasSubstr("not valid JSON"));
        EXPECT_THAT(r.error, HasSubstr(path.string()));
        EXPECT_THAT(r.error, Not(HasSubstr("9182736")));
    }
    fs::remove(path);
}
