/*
 * Checks how Settings layers its values and what it refuses. Values start from the defaults in the
 * key table, a JSON file replaces them, and command line overrides replace those. A file or
 * override with a mistake must change nothing and return an error that says where it came from,
 * while mistakes in the key table itself throw from the constructor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/settings/settings.h"

using ::testing::HasSubstr;
using ::testing::Not;
using wm::rt::SettingKey;
using wm::rt::Settings;
using wm::rt::SettingType;
namespace fs = std::filesystem;

namespace {

// A row holds the name, type, default as text, secret flag, help text and an optional lowest and
// highest value. The tests below compare against these defaults. socialId has a filled secret
// default so that hiding can be checked for defaults too.
constexpr SettingKey kTestKeys[] = {
    {"storage", SettingType::String, "http://store.test/", false, "package storage address"},
    {"idleSeconds", SettingType::Int, "40", false, "seconds without input before the idle pause", 0, 3600},
    {"volume", SettingType::Double, "0.5", false, "", 0, 1},
    {"fullscreen", SettingType::Bool, "false", false, ""},
    {"pushAppId", SettingType::String, "", true, "push application id"},
    {"socialId", SettingType::String, "s3cr3t-default", true, ""},
};

// googletest builds a new fixture object for each test, so settings start again from the defaults.
// The process id and test name in the path keep tests that run at the same time from writing to
// each other's file.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() /
                ("wm_settings_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    }
    void TearDown() override { fs::remove(path_); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // loadFile reads it, and opening it again drops the text of the previous case.
    void write(const std::string& text) { std::ofstream(path_) << text; }

    fs::path path_;
    Settings settings{kTestKeys};
};

}  // namespace

TEST_F(SettingsFile, DefaultsThenFileThenCommandLine) {
    EXPECT_EQ(settings.get<std::string>("storage"), "http://store.test/");
    EXPECT_EQ(settings.get<int>("idleSeconds"), 40);
    EXPECT_DOUBLE_EQ(settings.get<double>("volume"), 0.5);
    EXPECT_FALSE(settings.get<bool>("fullscreen"));

    EXPECT_TRUE(settings.loadFile(path_)) << "a missing file is fine";

    write(R"({"storage": "file:///srv/store", "idleSeconds": 10, "volume": 1, "fullscreen": true})");
    auto loaded = settings.loadFile(path_);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(settings.get<std::string>("storage"), "file:///srv/store");
    EXPECT_EQ(settings.get<int64_t>("idleSeconds"), 10);
    EXPECT_DOUBLE_EQ(settings.get<double>("volume"), 1.0);
    EXPECT_TRUE(settings.get<bool>("fullscreen"));

    // The value is whatever follows the first equals sign, so storage keeps the second one in a=b.
    // A leading plus and 0 for false are accepted here, although a file may not give a number for
    // a bool.
    for (const char* o : {"idleSeconds=+5", "volume=0.25", "fullscreen=0", "storage=http://h/a=b"})
        EXPECT_TRUE(settings.applyOverride(o)) << o;
    EXPECT_EQ(settings.get<int>("idleSeconds"), 5);
    EXPECT_DOUBLE_EQ(settings.get<double>("volume"), 0.25);
    EXPECT_FALSE(settings.get<bool>("fullscreen"));
    EXPECT_EQ(settings.get<std::string>("storage"), "http://h/a=b");
    EXPECT_THAT(settings.describe(), HasSubstr("idleSeconds = 5  [command line]"));
    EXPECT_THAT(settings.describe(), HasSubstr("volume = 0.25"));
}

TEST_F(SettingsFile, BadFileIsRefusedWholeNamingKeyAndFile) {
    struct Case {
        const char* text;
        const char* errorHas;
    };
    // Wherever a case sets storage to x, a loader that applied keys as it read them would leave x
    // behind and fail the last check in the loop. 9999999999 is a whole number but lies above
    // 2147483647, so it must be refused rather than cut down to fit.
    const Case cases[] = {
        {R"({"storage": "x", "idleSecs": 3})", "unknown setting 'idleSecs'"},
        {R"({"storage": "x", "idleSeconds": "40"})", "setting 'idleSeconds' must be a whole number"},
        {R"({"storage": "x", "idleSeconds": 4.5})", "'idleSeconds'"},
        {R"({"storage": "x", "idleSeconds": 9999999999})", "'idleSeconds'"},
        {R"({"storage": "x", "fullscreen": 1})", "'fullscreen' must be true or false"},
        {R"({"storage": 5})", "'storage' must be a text"},
        {R"({"storage": "x", )", "not valid JSON"},
        {R"(["storage"])", "one JSON object"},
        {R"({"storage": "x", "idleSeconds": -1})", "setting 'idleSeconds' must be from 0 to 3600, not -1"},
        {R"({"storage": "x", "volume": 2.5})", "setting 'volume' must be from 0 to 1, not 2.5"},
        {R"({"storage": "x", "idleSeconds": 5, "storage": "y"})", "setting 'storage' is given twice"},
        {R"({"storage": "x", "idleSeconds": {"a": [1]}})", "must be a whole number from -2147483648 to 2147483647, not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        auto r = settings.loadFile(path_);
        EXPECT_FALSE(r);
        EXPECT_THAT(r.error, HasSubstr(c.errorHas));
        EXPECT_THAT(r.error, HasSubstr(path_.string()));
        EXPECT_EQ(settings.get<std::string>("storage"), "http://store.test/") << "nothing applied";
    }
}

// A value nested far deeper than any stack would hold if it were printed whole.
TEST_F(SettingsFile, DeeplyNestedWrongValueIsNamedByItsKind) {
    const size_t depth = 100000;
    // The brackets balance, so this is valid JSON and the refusal has to come from the type check.
    write(R"({"storage": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
    auto r = settings.loadFile(path_);
    EXPECT_FALSE(r);
    EXPECT_THAT(r.error, HasSubstr("setting 'storage' must be a text, not an array"));

    write(R"({"idleSeconds": ")" + std::string(5000, '7') + R"("})");
    r = settings.loadFile(path_);
    EXPECT_FALSE(r);
    EXPECT_LT(r.error.size(), 400u) << "a long wrong value is cut short";
}

TEST(Settings, BadOverridesAreRefusedAndChangeNothing) {
    Settings settings{kTestKeys};
    struct Case {
        const char* text;
        const char* errorHas;
    };
    // 2147483648 is one more than an int can hold. nan needs its own refusal, because comparisons
    // with it are false and a plain below-or-above range test would let it through.
    const Case cases[] = {
        {"idleSecs=3", "unknown setting 'idleSecs'"},
        {"idleSeconds=forty", "'idleSeconds' must be a whole number"},
        {"idleSeconds=", "'idleSeconds'"},
        {"idleSeconds=3x", "'idleSeconds'"},
        {"idleSeconds=2147483648", "'idleSeconds'"},
        {"volume=nan", "'volume' must be a number"},
        {"volume=1.5", "'volume' must be from 0 to 1, not '1.5'"},
        {"idleSeconds=-1", "'idleSeconds' must be from 0 to 3600"},
        {"fullscreen=yes", "'fullscreen' must be true or false"},
        {"storage", "expected key=value"},
        {"=x", "expected key=value"},
    };
    for (const Case& c : cases) {
        auto r = settings.applyOverride(c.text);
        EXPECT_FALSE(r) << c.text;
        EXPECT_THAT(r.error, HasSubstr(c.errorHas)) << c.text;
        EXPECT_THAT(r.error, HasSubstr("command line")) << c.text;
    }
    // One Settings object took every case above, so the untouched defaults show that none of them
    // left a trace.
    EXPECT_EQ(settings.get<int>("idleSeconds"), 40);
    EXPECT_DOUBLE_EQ(settings.get<double>("volume"), 0.5);
}

// Numbers show as a person writes them: no exponent for everyday sizes, and the shortest text
// that reads back the same.
TEST(Settings, NumbersShowAsAPersonWritesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"40", "40"}, {"0.5", "0.5"}, {"0.25", "0.25"}, {"1234.5", "1234.5"}, {"-3", "-3"},
        {"100000", "100000"}, {"0.1", "0.1"}, {"1e21", "1e+21"},
    };
    // With no range in the row, -3 and 1e21 are both accepted.
    constexpr SettingKey kUnbounded[] = {{"scale", SettingType::Double, "1", false, ""}};
    for (auto [given, shown] : cases) {
        Settings settings{kUnbounded};
        ASSERT_TRUE(settings.applyOverride(std::string("scale=") + given)) << given;
        // The two spaces and bracket mark the end of the number; without them 0.1 would also match
        // a longer text such as 0.10000000000000001.
        EXPECT_THAT(settings.describe(), HasSubstr(std::string("scale = ") + shown + "  [")) << given;
    }
}

TEST(Settings, SecretsNeverShow) {
    Settings settings{kTestKeys};
    ASSERT_TRUE(settings.applyOverride("pushAppId=0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(settings.get<std::string>("pushAppId"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    std::string shown = settings.describe();
    EXPECT_THAT(shown, Not(HasSubstr("0f8fad5b")));
    EXPECT_THAT(shown, Not(HasSubstr("s3cr3t")));
    EXPECT_THAT(shown, HasSubstr("pushAppId = (secret, set)"));
    EXPECT_THAT(shown, HasSubstr("storage = http://store.test/  [default]"));

    constexpr SettingKey secretInt[] = {{"senderNumber", SettingType::Int, "0", true, ""}};
    Settings numbers{secretInt};
    // The trailing x makes the number unreadable, and the error for a secret key must not quote
    // the refused text.
    auto r = numbers.applyOverride("senderNumber=12345678901x");
    EXPECT_FALSE(r);
    EXPECT_THAT(r.error, Not(HasSubstr("12345678901")));
}

TEST(Settings, DeclarationMistakesAreCaughtAtOnce) {
    constexpr SettingKey twice[] = {{"a", SettingType::Int, "1", false, ""}, {"a", SettingType::Int, "2", false, ""}};
    constexpr SettingKey badDefault[] = {{"a", SettingType::Bool, "maybe", false, ""}};
    constexpr SettingKey defaultOutOfRange[] = {{"a", SettingType::Int, "0", false, "", 1, 10}};
    EXPECT_THROW(Settings{twice}, std::invalid_argument);
    EXPECT_THROW(Settings{badDefault}, std::invalid_argument);
    EXPECT_THROW(Settings{defaultOutOfRange}, std::invalid_argument);
    Settings s{kTestKeys};
    EXPECT_THROW(s.get<int>("nope"), std::logic_error);
    // The key exists but is an Int, so asking for text throws instead of converting.
    EXPECT_THROW(s.get<std::string>("idleSeconds"), std::logic_error);
}
