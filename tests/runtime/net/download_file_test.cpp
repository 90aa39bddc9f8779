#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/net/download.h"
#include "tests/runtime/net/poll_until.h"

using ::testing::HasSubstr;
using wm::rt::Downloader;
using wm::test::pollUntilIdle;
using wm::test::Recorded;
namespace fs = std::filesystem;

namespace {

// The folder name joins process id and test name, so tests running in parallel do not share files.
// TearDown deletes the folder with its contents, even after a failed assertion.
class DownloadFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wm_download_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The space in the name forces addresses to spell it %20.
        fs::create_directories(dir_ / "Promo dir");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Byte i is i * 7 modulo 256, a sequence that repeats after 256 bytes, so a body shifted by a
    // few bytes compares unequal. The temporary stream closes at the end of its statement, which
    // puts the file fully on disk before the body is returned.
    std::string write(const std::string& name, size_t size) {
        std::string body(size, '\0');
        for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>(i * 7);
        std::ofstream(dir_ / name, std::ios::binary) << body;
        return body;
    }
    std::string address(const std::string& rest) const { return "file://" + dir_.string() + "/" + rest; }

    fs::path dir_;
};

}  // namespace

TEST_F(DownloadFile, LargeFileArrivesInSlicesOnLaterPolls) {
    // That is 3145745 bytes; the extra 17 keep the size from being a whole number of mebibytes, so
    // the tail is tested too.
    const std::string body = write("QZ_1.wmpkg", 3 * 1024 * 1024 + 17);
    Downloader d;
    Recorded r;
    d.start(address("QZ_1.wmpkg"), r.handlers());
    EXPECT_TRUE(r.progress.empty());
    ASSERT_TRUE(pollUntilIdle(d));
    // The streamed *r.error is evaluated just when the check fails, and then the optional holds a
    // value.
    EXPECT_FALSE(r.error) << *r.error;
    ASSERT_TRUE(r.bytes);
    EXPECT_EQ(r.text(), body);
    ASSERT_GE(r.progress.size(), 3u);
    EXPECT_EQ(r.progress.back(), (std::pair<int64_t, int64_t>(body.size(), body.size())));
    EXPECT_EQ(r.progress.front().second, static_cast<int64_t>(body.size()));
}

TEST_F(DownloadFile, QueryIsIgnoredAndEscapesAreDecoded) {
    // Scene addresses end in "?"; a file has no query.
    write("Promo dir/QZ_intro_1.wmpkg", 10);
    // An empty file must still succeed: bytes is set but empty, and progress ends at 0 of 0.
    write("empty", 0);
    for (std::string a : {address("Promo%20dir/QZ_intro_1.wmpkg?"), address("Promo%20dir/QZ_intro_1.wmpkg?123#x"),
                          address("empty")}) {
        SCOPED_TRACE(a);
        Downloader d;
        Recorded r;
        d.start(a, r.handlers());
        ASSERT_TRUE(pollUntilIdle(d));
        EXPECT_FALSE(r.error) << *r.error;
        ASSERT_TRUE(r.bytes);
        ASSERT_FALSE(r.progress.empty());
        EXPECT_EQ(r.progress.back().first, r.progress.back().second);
    }
}

TEST_F(DownloadFile, UnreadableOrRefusedAddressesFailNamingWhat) {
    struct Case {
        std::string address;
        std::string reasonHas;
    };
    // The causes range from a missing file or a folder to a bad escape, a foreign host and a
    // malformed address. Each one must reach the error handler by the time polling ends, with
    // bytes left unset.
    const Case cases[] = {
        {address("nothing.wmpkg"), "nothing.wmpkg"},
        {address("Promo%20dir"), "not a regular file"},
        {address("bad%zzescape"), "%-escape"},
        {"file://otherhost/etc/hostname", "another host"},
        {"javascript:alert(1)", "unsupported scheme 'javascript'"},
        {"QZ5/QZ_1.wmpkg", "not a download address"},
        {"http:///nohost", "not a download address"},
        {"http://h/a\nb", "control bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Downloader d;
        Recorded r;
        d.start(c.address, r.handlers());
        ASSERT_TRUE(pollUntilIdle(d));
        EXPECT_FALSE(r.bytes);
        ASSERT_TRUE(r.error);
        EXPECT_THAT(*r.error, HasSubstr(c.reasonHas));
    }
}

TEST_F(DownloadFile, SizeCapAppliesToFilesToo) {
    write("big", 5000);
    // One byte below the file size, so the limit is tested right at its edge.
    Downloader d({.maxBytes = 4999});
    Recorded r;
    d.start(address("big"), r.handlers());
    ASSERT_TRUE(pollUntilIdle(d));
    ASSERT_TRUE(r.error);
    EXPECT_THAT(*r.error, HasSubstr("too large"));
}

// A package download stops at the package limit even when the downloader allows far more: a
// 200 MB file is refused by its size, nothing of it read. Text keeps the downloader's own cap.
TEST_F(DownloadFile, PackagesStopAtThePackageLimit) {
    const fs::path huge = dir_ / "QZ_9.wmpkg";
    // The temporary stream is closed before resize_file runs, so no buffered write can follow the
    // resize.
    std::ofstream(huge).put('{');
    fs::resize_file(huge, 200u << 20);  // sparse: no disk used
    // 256 MiB lies above the file's 209715200 bytes, so the refusal at 67108864, which is 64 MiB,
    // can come only from the package limit.
    Downloader d({.maxBytes = 256LL << 20});
    Recorded r;
    d.start(address("QZ_9.wmpkg"), r.handlers());
    ASSERT_TRUE(pollUntilIdle(d));
    EXPECT_FALSE(r.bytes);
    ASSERT_TRUE(r.error);
    EXPECT_THAT(*r.error, HasSubstr("too large: 209715200 bytes, limit 67108864"));
    EXPECT_TRUE(r.progress.empty());

    write("feed.xml", 5000);
    Downloader small({.maxBytes = 4999});
    std::optional<std::string> why;
    // Progress and completion handlers may be null; here just the error matters. The limit of 4999
    // in its text shows that the downloader's own cap was applied.
    small.startText(address("feed.xml"), {nullptr, nullptr, [&](std::string e) { why = e; }});
    ASSERT_TRUE(pollUntilIdle(small));
    ASSERT_TRUE(why);
    EXPECT_THAT(*why, HasSubstr("limit 4999"));
}

TEST(JoinUrl, ResolvesPackagePathsAgainstTheStorageAddress) {
    struct Case {
        const char* base;
        const char* relative;
        const char* joined;
    };
    // The base counts as a folder: a missing slash is added and its query dropped. A path starting
    // with / replaces the base path but keeps scheme and host, and a full address replaces
    // everything. A trailing ? on the relative part survives.
    const Case cases[] = {
        {"http://h/store/", "QZ5/QZ_1.wmpkg", "http://h/store/QZ5/QZ_1.wmpkg"},
        {"http://h/store", "QZ5/QZ_1.wmpkg", "http://h/store/QZ5/QZ_1.wmpkg"},
        {"http://h:8080", "Promo/QZ_intro_3.wmpkg?", "http://h:8080/Promo/QZ_intro_3.wmpkg?"},
        {"http://h/store/?v=2", "QZ5/x", "http://h/store/QZ5/x"},
        {"https://h/store/", "/android/Game.xml", "https://h/android/Game.xml"},
        {"file:///srv/store", "QZ5/QZ_1.wmpkg", "file:///srv/store/QZ5/QZ_1.wmpkg"},
        {"file:///srv/store", "/other", "file:///other"},
        {"http://h/store/", "https://cdn/x", "https://cdn/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(wm::rt::joinUrl(c.base, c.relative), c.joined) << c.base << " + " << c.relative;
}
