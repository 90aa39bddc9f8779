// Hostile input: oversize files, garbage bytes, nesting far past any real package. Each is refused
// with a message, never a crash.
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "runtime/package/loader.h"
#include "tests/runtime/package/package_text.h"

namespace wm::rt {
namespace {

using test::packageWith;
namespace fs = std::filesystem;

// The directory lives as long as the object, so a test that leaves early through a failed ASSERT
// still removes it.
class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("wm_pkg_test_" + std::to_string(std::random_device{}()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path file(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the loader opens the path.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A chain Main > S1 > S2 > ... of the given number of levels, Main counting as the first.
std::string chain(int levels) {
    std::string s = R"("Main": {"children": [{"symbol": "S1"}]})";
    // chain(3) gives Main > S1 > S2. Main places S1 in any case, so levels must be at least 2.
    for (int i = 1; i < levels; ++i) {
        s += ", \"S" + std::to_string(i) + "\": {";
        // The last symbol places nothing; a child naming an undefined symbol would get the package
        // refused for that instead of for its depth.
        if (i + 1 < levels) s += R"("children": [{"symbol": "S)" + std::to_string(i + 1) + "\"}]";
        s += "}";
    }
    return packageWith(s);
}

TEST(PackageLimits, OversizeIsRefusedBeforeParsing) {
    // Blanks alone would be refused as bad JSON too, so the message check below is what shows that
    // the size was judged first.
    std::string big(kMaxPackageBytes + 1, ' ');
    auto r = loadPackageText(big, "big.json");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.message.find("64 MiB"), std::string::npos) << r.error.what();

    TempDir dir;
    fs::path sparse = dir.path() / "huge.json";
    std::ofstream(sparse).put('{');
    // The cast comes before the shift because 1 << 32 does not fit a 32-bit int. The size, 4 GiB,
    // would turn into 0 if cut to 32 bits.
    fs::resize_file(sparse, std::uintmax_t(1) << 32);  // sparse: no disk used, never read
    auto f = loadPackageFile(sparse);
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.error.file, sparse.string());
    EXPECT_NE(f.error.message.find("64 MiB"), std::string::npos) << f.error.what();
}

TEST(PackageLimits, GarbageBytesAreRefused) {
    // A fixed seed repeats the same bytes on every run, so the round printed on failure is enough
    // to find the input again.
    std::mt19937 rng(7);
    std::string valid = packageWith(R"("Main": {"frames": 2, "children": [{"symbol": "B", "name": "b"}]}, "B": {})");
    for (int round = 0; round < 200; ++round) {
        std::string text;
        if (round % 2 == 0) {  // pure noise
            text.resize(rng() % 300);
            for (char& c : text) c = static_cast<char>(rng());
        } else {  // a valid package with a few bytes struck
            text = valid;
            for (int k = 0; k < 3; ++k) text[rng() % text.size()] = static_cast<char>(rng());
        }
        auto r = loadPackageText(text, "noise.json");
        // Loading is allowed here: a struck byte may land inside a name and leave the package
        // valid. Only a refusal without a message fails the check.
        if (!r.ok()) {
            EXPECT_FALSE(r.error.message.empty()) << round;
        }
    }
    auto invalidUtf8 = loadPackageText(packageWith("\"Ma\xff\xfein\": {}"), "x.json");
    ASSERT_FALSE(invalidUtf8.ok());
    EXPECT_NE(invalidUtf8.error.message.find("not valid JSON"), std::string::npos);
    // Read as unsigned, since with a signed char a byte such as 0xff would be negative and pass
    // the comparison.
    for (unsigned char c : invalidUtf8.error.what()) EXPECT_LT(c, 0x80) << invalidUtf8.error.what();
}

TEST(PackageLimits, DeepJsonNestingIsRefusedWhileParsing) {
    const int depth = 2000000;
    // Brackets at the top, brackets inside a known field, and brackets that are never closed: the
    // depth limit has to win over the other faults.
    for (const std::string& deep :
         {std::string(depth, '[') + std::string(depth, ']'),
          packageWith(R"("Main": {"frames": )" + std::string(depth, '[') + std::string(depth, ']') + "}"),
          std::string(depth, '[')}) {
        auto r = loadPackageText(deep, "deep.json");
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error.message.find("more than 32 deep"), std::string::npos) << r.error.what();
    }
}

TEST(PackageLimits, NestingDepth) {
    EXPECT_TRUE(loadPackageText(chain(kMaxNestingDepth), "ok.json").ok());

    auto over = loadPackageText(chain(kMaxNestingDepth + 1), "deep.json");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error.symbol, "Main");
    EXPECT_NE(over.error.message.find("100 levels"), std::string::npos) << over.error.what();

    // Far deeper than the call stack could follow.
    auto far = loadPackageText(chain(200000), "far.json");
    ASSERT_FALSE(far.ok());
    EXPECT_NE(far.error.message.find("100 levels"), std::string::npos) << far.error.what();
}

// Main and L1..L(levels-1), each holding `fanOut` of the next: a few hundred bytes that build
// (fanOut^(levels+1) - 1) / (fanOut - 1) clips.
std::string fanned(int levels, int fanOut) {
    std::string s;
    for (int i = 0; i < levels; ++i) {
        s += (i ? ", \"L" + std::to_string(i) + "\": {" : std::string("\"Main\": {"));
        if (i + 1 < levels) {
            s += R"("children": [)";
            for (int k = 0; k < fanOut; ++k)
                s += std::string(k ? "," : "") + R"({"symbol": "L)" + std::to_string(i + 1) + "\"}";
            s += "]";
        }
        s += "}";
    }
    return packageWith(s);
}

TEST(PackageLimits, ExpansionPastWhatAPhoneHolds) {
    // 87381 clips fit the budget; one level more of four children each is 349525 (350 MB or so
    // once built), refused at load with the numbers.
    EXPECT_TRUE(loadPackageText(fanned(9, 4), "ok.json").ok());
    // Ten levels are Main and L1 to L9: 1 + 4 + 16 + ... + 262144 = 349525. L1 alone builds 87381,
    // within the budget, so Main is the only symbol over it.
    auto r = loadPackageText(fanned(10, 4), "bomb.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.symbol, "Main");
    EXPECT_NE(r.error.message.find("expands to 349525 clips when fully built; a symbol may build "
                                   "at most 100000"),
              std::string::npos)
        << r.error.what();
}

TEST(PackageFile, ReadsAFileAndNamesItInErrors) {
    TempDir dir;
    auto good = loadPackageFile(dir.file("good.json", packageWith(R"("Main": {})")));
    ASSERT_TRUE(good.ok()) << good.error.what();
    EXPECT_EQ(good.package->file, (dir.path() / "good.json").string());

    auto bad = loadPackageFile(dir.file("bad.json", packageWith(R"("Main": {"frames": 0})")));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.file, (dir.path() / "bad.json").string());
    EXPECT_EQ(bad.error.field, "frames");

    // A directory is tried as well as a missing file, because on Linux a directory can be opened
    // for reading and fails only at the read itself.
    for (const fs::path& p : {dir.path() / "missing.json", dir.path()}) {
        auto r = loadPackageFile(p);
        ASSERT_FALSE(r.ok()) << p;
        EXPECT_EQ(r.error.file, p.string());
        EXPECT_FALSE(r.error.message.empty());
    }
}

}  // namespace
}  // namespace wm::rt
