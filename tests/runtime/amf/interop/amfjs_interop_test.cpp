// Our codec against amfjs, an AMF library someone else wrote: each side reads what the other
// wrote. Needs node and npm; amfjs is installed once into the build tree. Without them the
// tests are skipped, not failed.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/amf/codec.h"
#include "tests/runtime/amf/hex.h"

namespace wm::rt::amf {
namespace {

namespace fs = std::filesystem;
using testing::hex;
using testing::toHex;

// Runs a node script around amfjs as a child process and compares its answers with our codec.
// amfjsReady() makes sure that the library is installed, and REQUIRE_AMFJS skips the test if it is
// not. runOracle() then sends request lines through files and returns the answers keyed by verb
// and name. One test decodes the streams that amfjs encoded, the other has amfjs decode ours and
// compares the text it prints.
std::string quoted(const std::string& s) {
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The build tree's copy, unless the environment names another.
std::string amfjsDir() {
    // A variable that is set but empty counts as not set.
    const char* dir = std::getenv("WM_AMFJS_DIR");
    return dir && *dir ? dir : WM_AMFJS_DIR;
}

// CMake's find_program leaves a value ending in NOTFOUND when it finds nothing.
bool found(const char* tool) { return std::string(tool).find("NOTFOUND") == std::string::npos; }

// Installs amfjs under the build tree unless it is there; one test process at a time.
bool amfjsReady(std::string& why) {
    if (!found(WM_NODE) || !found(WM_NPM)) {
        why = "node or npm not found";
        return false;
    }
    const fs::path dir = amfjsDir();
    const fs::path marker = dir / "node_modules" / "amfjs" / "package.json";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The lock is held from here to the close below, over both the check and the install. A
    // process that had to wait then finds the marker or the failure note of the one before it and
    // does not install again. If the lock file cannot be opened, the work goes on without a lock.
    int lock = ::open((dir / ".install-lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    // A failed install is not retried for ten minutes, so one offline run pays for it once.
    const fs::path failed = dir / "install-failed";
    // The note's age is read only if the note exists.
    const bool failedLately =
        fs::exists(failed) &&
        fs::file_time_type::clock::now() - fs::last_write_time(failed, ec) < std::chrono::minutes(10);
    if (!fs::exists(marker) && !failedLately) {
        const std::string cmd = "timeout 150 " + quoted(WM_NPM) + " install --prefix " +
                                quoted(dir.string()) +
                                " --no-audit --no-fund --no-save --fetch-retries=1"
                                " --fetch-timeout=30000 amfjs@1.3.1 > " +
                                quoted((dir / "install.log").string()) + " 2>&1";
        // The exit code is not used: the package file being there is what counts as installed. The
        // timeout of 150 seconds bounds how long others wait on the lock.
        std::system(cmd.c_str());
        // Writing the note again renews its file time, so the ten minutes start over with each
        // failed try.
        if (!fs::exists(marker)) std::ofstream(failed) << "see install.log\n";
    }
    if (lock >= 0) ::close(lock);
    if (!fs::exists(marker)) {
        why = "amfjs not installable (see " + (dir / "install.log").string() + ")";
        return false;
    }
    return true;
}

// Runs the oracle on `request` lines; returns "verb name" -> rest of line.
std::map<std::string, std::string> runOracle(const std::string& request) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path work = fs::temp_directory_path() / ("wm-amfjs-" + std::to_string(::getpid()));
    fs::create_directories(work);
    // The temporary stream is closed at the end of this statement, so the request is on disk
    // before the shell opens it.
    std::ofstream(work / "in") << request;
    const std::string cmd = "timeout 60 " + quoted(WM_NODE) + " " + quoted(WM_AMFJS_ORACLE) + " " +
                            quoted(amfjsDir()) + " < " + quoted((work / "in").string()) + " > " +
                            quoted((work / "out").string()) + " 2>/dev/null";
    const int rc = std::system(cmd.c_str());
    // A failed run is recorded but does not stop here; the caller may get an empty or partial map,
    // and its lookups must allow for that.
    EXPECT_EQ(rc, 0) << cmd;
    std::map<std::string, std::string> out;
    std::ifstream in(work / "out");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string verb, name;
        words >> verb >> name;
        std::string rest;
        // Skips the blanks after the name, then takes the rest with its inner spaces: "encoded
        // bytes 0c 09" is stored as "encoded bytes" with the value "0c 09".
        std::getline(words >> std::ws, rest);
        out[verb + " " + name] = rest;
    }
    fs::remove_all(work);
    return out;
}

// Has to be a macro, because GTEST_SKIP returns from the function it stands in; inside a helper it
// would leave only the helper and the test would run on.
#define REQUIRE_AMFJS()                                             \
    do {                                                            \
        std::string why;                                            \
        if (!amfjsReady(why)) {                                     \
            std::cout << "skipped: " << why << std::endl;           \
            GTEST_SKIP() << "skipped: " << why;                     \
        }                                                           \
    } while (0)

// Members are set in the order listed. An object's nodes are shared between copies, so the passed
// value and the returned one are the same object.
Value members(Value v, std::initializer_list<std::pair<const char*, Value>> ms) {
    for (const auto& [k, x] : ms) v.set(k, x);
    return v;
}

// The keys of this table must match the names the script prints after "encoded"; a name without an
// answer fails its lookup.
TEST(AmfjsInterop, WeReadWhatAmfjsWrites) {
    REQUIRE_AMFJS();
    const Value shared = members(Value::object(), {{"t", true}});
    const std::map<std::string, Value> expected = {
        {"int-max", Value((1 << 28) - 1)},
        {"int-low", Value(-(1 << 28) + 1)},
        {"minus-one", Value(-1)},
        {"double", Value(0.1)},
        {"big", Value::number(1099511627776.0)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"null", Value(nullptr)},
        {"undefined", Value()},
        {"text", Value("Wickmoor \xc3\xbc\xe2\x9c\x93")},
        {"string-refs", Value::array({"ab", "cd", "ab", "cd", ""})},
        {"date", Value::date(1e12)},
        {"bytes", Value::byteArray({0, 1, 254, 255})},
        {"save", members(Value::object(), {{"saved", "saved"},
                                           {"labelname", "main3"},
                                           {"timeCount", 77},
                                           {"inven1", Value::array({true, true, 24, "i24"})},
                                           {"inven2", Value::array()},
                                           {"card_taken1", true}})},
        {"typed", members(Value::object("wm.Point", {"x", "y"}, false), {{"x", 1}, {"y", 2}})},
        {"assoc", members(Value::array(), {{"k1", 1}, {"k2", "v"}})},
        {"shared", Value::array({shared, shared})},
    };
    // The script writes its "encoded" lines without being asked, so an empty request is enough.
    const auto oracle = runOracle("");
    for (const auto& [name, want] : expected) {
        SCOPED_TRACE(name);
        auto it = oracle.find("encoded " + name);
        ASSERT_NE(it, oracle.end()) << "amfjs wrote nothing for it";
        auto got = decode(hex(it->second));
        ASSERT_TRUE(got) << got.error().message() << " in " << it->second;
        EXPECT_TRUE(*got == want) << it->second;
    }
    // Compares identities rather than contents: both items must come back as one object, not as
    // two equal ones. The loop above has already made sure that the entry exists, so at() finds
    // it.
    auto sharedBack = decode(hex(oracle.at("encoded shared")));
    EXPECT_EQ(sharedBack->at(0).identity(), sharedBack->at(1).identity());
}

TEST(AmfjsInterop, AmfjsReadsWhatWeWrite) {
    REQUIRE_AMFJS();
    const Value sameDate = Value::date(1e12);
    const Value shared = members(Value::object(), {{"t", true}});
    Value dict = Value::dictionary();
    dict.dictionaryData().entries.emplace_back("k", 1);
    // What amfjs shows for each; it reads associative arrays and dictionaries as plain objects.
    const std::vector<std::tuple<std::string, Value, std::string>> cases = {
        {"int-limits", Value::array({(1 << 28) - 1, -(1 << 28), -1, 0}),
         "[268435455,-268435456,-1,0]"},
        {"doubles", Value::array({0.1, Value::integer(int64_t{1} << 40)}),
         "[0.1,1099511627776]"},
        {"strings", Value::array({"ab", "ab", "", "\xc3\xbc\xe2\x9c\x93", "ab"}),
         "[\"ab\",\"ab\",\"\",\"\xc3\xbc\xe2\x9c\x93\",\"ab\"]"},
        {"saves", Value::array({members(Value::object(), {{"saved", "saved"}, {"n", 1}}),
                                members(Value::object(), {{"saved", "saved"}, {"n", 2}})}),
         "[<>{saved:\"saved\",n:1},<>{saved:\"saved\",n:2}]"},
        {"typed", members(Value::object("wm.Point", {"x", "y"}, false), {{"x", 1}, {"y", "why"}}),
         "<wm.Point>{x:1,y:\"why\"}"},
        {"dates", Value::array({sameDate, sameDate}),
         "[date(1000000000000),date(1000000000000)]"},
        {"bytes", Value::byteArray({0, 255}), "bytes(00ff)"},
        {"assoc", members(Value::array(), {{"k", "v"}}), "{k:\"v\"}"},
        {"vector-int", Value::vectorInt({1, -2, 3}), "[1,-2,3]"},
        {"vector-double", Value::vectorDouble({0.5, -1.25}), "[0.5,-1.25]"},
        {"dictionary", dict, "{\"k\":1}"},
        {"shared", Value::array({shared, shared}), "[<>{t:true},<>{t:true}]"},
    };
    std::string request;
    for (const auto& [name, value, shown] : cases) {
        auto bytes = encode(value);
        ASSERT_TRUE(bytes) << name;
        std::string h = toHex(*bytes);
        // The script's request lines are split at spaces, so the bytes go as one unbroken word:
        // "0a 01" is sent as "0a01".
        std::erase(h, ' ');
        request += "decode " + name + " " + h + "\n";
    }
    // All cases go in one request, so node starts only once for the whole table.
    const auto oracle = runOracle(request);
    for (const auto& [name, value, shown] : cases) {
        SCOPED_TRACE(name);
        auto it = oracle.find("decoded " + name);
        // If amfjs refused a stream, its "error" line for that name is shown in place of a bare
        // failure.
        ASSERT_NE(it, oracle.end()) << "amfjs: " << (oracle.count("error " + name)
                                                         ? oracle.at("error " + name)
                                                         : "no answer");
        EXPECT_EQ(it->second, shown);
    }
}

}  // namespace
}  // namespace wm::rt::amf
