/*
 * Checks that a save is replaced whole or not at all, and that anything else found at its path is
 * moved aside under a .bad- name instead of being lost. Most tests make a TempDir, a PrivateFolder
 * and a SaveFile in that order, put something in the way, call read or write, and compare the
 * folder with a snapshot taken before. The failures are real ones: a lowered file-size limit, a
 * removed folder, a pipe, a name that is too long. Results are judged by status and by words in
 * the message, which callers can show.
 */
#include "runtime/files/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <sstream>

#include "runtime/amf/codec.h"
#include "runtime/files/private_folder.h"
#include "tests/runtime/files/temp_dir.h"

namespace wm::rt::files {
namespace {

namespace fs = std::filesystem;
using amf::Value;
using testing::TempDir;

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every entry of a folder with what it holds, to show that a failure touched nothing.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // The map sorts by name, so two snapshots compare equal whatever order the folder lists its
    // entries in. Pipes get a marker instead of being opened, since reading one could block.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] = e.is_directory()      ? "<folder>"
                                            : e.is_regular_file() ? contents(e.path())
                                                                  : "<not a file>";
    return out;
}

// A save that differs from the empty object, so a test can tell which of two writes the file
// holds.
Value progress() {
    Value v = Value::object();
    v.set("saved", "saved");
    v.set("labelname", "main2");
    v.set("timeCount", 75);
    return v;
}

TEST(SaveFile, WritesWholeAndReadsBack) {
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    SaveFile file(folder, "QZ_pref1.conf");
    EXPECT_EQ(file.read().status, ReadStatus::Missing);

    ASSERT_TRUE(file.write(Value::object()));
    EXPECT_EQ(contents(file.path()), std::string("\x0a\x0b\x01\x01", 4));  // an empty object
    ASSERT_TRUE(file.write(progress()));
    ReadResult r = file.read();
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.message;
    EXPECT_TRUE(r.value == progress());

    struct stat st {};
    ASSERT_EQ(::stat(file.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(snapshot(tmp.path()).size(), 1u) << "no temporary file left behind";
}

TEST(SaveFile, UnreadableFilesAreMovedAsideNotDestroyed) {
    // The empty file belongs here: it counts as damaged, unlike an absent file, which reads as
    // Missing.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> bad = {
        {"not AMF at all", [](const fs::path& p) { std::ofstream(p) << "hello"; }},
        {"cut short", [](const fs::path& p) { std::ofstream(p) << std::string("\x0a\x0b\x01\x0b", 4); }},
        {"empty", [](const fs::path& p) { std::ofstream{p}; }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& [what, make] : bad) {
        SCOPED_TRACE(what);
        TempDir tmp;
        PrivateFolder folder(tmp.path());
        SaveFile file(folder, "QZ_prefallgames.conf");
        make(file.path());
        const auto before = snapshot(tmp.path());

        ReadResult r = file.read();
        ASSERT_EQ(r.status, ReadStatus::MovedAside) << r.message;
        EXPECT_NE(r.message.find("QZ_prefallgames.conf"), std::string::npos) << r.message;
        EXPECT_EQ(r.movedTo.parent_path(), tmp.path());
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(r.movedTo.filename().string().rfind("QZ_prefallgames.conf.bad-", 0), 0u);
        EXPECT_FALSE(fs::exists(file.path()));
        auto after = snapshot(tmp.path());
        ASSERT_EQ(after.size(), 1u);
        // The name has changed, so only what the entry holds is compared; for the folder that is
        // just its marker.
        EXPECT_EQ(after.begin()->second, before.begin()->second) << "the bad file is kept as it was";

        ASSERT_TRUE(file.write(Value::object()));  // written anew beside the kept one
        EXPECT_EQ(file.read().status, ReadStatus::Ok);
    }
}

TEST(SaveFile, EachBadFileGetsItsOwnAsideName) {
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    SaveFile file(folder, "QZ_pref2.conf");
    std::ofstream(file.path()) << "first";
    // The read moves the bad file away, which frees the path for the second one.
    const fs::path first = file.read().movedTo;
    std::ofstream(file.path()) << "second";
    const fs::path second = file.read().movedTo;  // most likely the same second
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(contents(first), "first");
    EXPECT_EQ(contents(second), "second");
}

// Lowers the file-size limit while alive: writes past it fail as on a full disk, even as root.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write returns an error that the code under test can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        // Only the soft limit is lowered, because a process without privileges could not raise the
        // hard limit again.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back before the handler, so that no write meets the low limit while the
    // signal can again end the process.
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(SaveFile, AFailedWriteLeavesTheOldFileAndSaysSo) {
    Value big = Value::object();
    // 64 KiB against a limit of 1024 bytes makes the write break off partway, after some data may
    // have reached the temporary file.
    big.set("blob", Value::byteArray(std::vector<uint8_t>(64 * 1024, 7)));
    Value cyclic = Value::object();
    // The object becomes its own member, which is the value that write has to refuse.
    cyclic.set("me", cyclic);

    struct Failure {
        const char* what;
        std::function<void(const fs::path& dir)> prepare;  // runs after the old file is written
        Value value;
        const char* says;
        rlim_t sizeLimit = 0;  // simulates a full disk when set
    };
    const std::vector<Failure> failures = {
        {"value that cannot be encoded", [](const fs::path&) {}, cyclic, "cannot be saved"},
        {"disk full", [](const fs::path&) {}, big, "writing failed", 1024},
        {"folder gone", [](const fs::path& dir) { fs::remove_all(dir); }, progress(), "creating"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        TempDir tmp;
        const fs::path dir = tmp.path() / "saves";
        PrivateFolder folder(dir);
        SaveFile file(folder, "QZ_pref3.conf");
        ASSERT_TRUE(file.write(progress()));
        // Taken before prepare, because the last case removes the folder. With nothing left to
        // compare, the check at the end is skipped for that case.
        const auto before = snapshot(dir);
        f.prepare(dir);

        WriteResult w;
        {
            // The limit holds for the whole process, so it lives just around the write and is
            // lifted before the checks and their output.
            std::optional<DiskFull> full;
            if (f.sizeLimit) full.emplace(f.sizeLimit);
            w = file.write(f.value);
        }
        EXPECT_FALSE(w.ok);
        EXPECT_NE(w.message.find(f.says), std::string::npos) << w.message;
        EXPECT_NE(w.message.find("QZ_pref3.conf"), std::string::npos) << w.message;
        if (fs::exists(dir)) {
            EXPECT_EQ(snapshot(dir), before);
        }
    }
    // Undoes the self-reference, so that the cycle does not outlast the test.
    cyclic.erase("me");
}

// The rule is the file's: a write that never read first still keeps what it would replace.
TEST(SaveFile, AWriteMovesAsideWhatIsNotASaveEvenWithoutARead) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> inTheWay = {
        {"junk", [](const fs::path& p) { std::ofstream(p) << "junk"; }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& [what, make] : inTheWay) {
        SCOPED_TRACE(what);
        TempDir tmp;
        PrivateFolder folder(tmp.path());
        SaveFile file(folder, "QZ_prefallgames.conf");
        make(file.path());
        WriteResult w = SaveFile(folder, "QZ_prefallgames.conf").write(progress());
        ASSERT_TRUE(w) << w.message;
        EXPECT_NE(w.message.find("moved aside to"), std::string::npos) << "the move is told: " << w.message;
        EXPECT_TRUE(file.read().value == progress());
        auto after = snapshot(tmp.path());
        ASSERT_EQ(after.size(), 2u);
        auto aside = std::next(after.begin());  // "QZ_prefallgames.conf" sorts first
        EXPECT_EQ(aside->first.rfind("QZ_prefallgames.conf.bad-", 0), 0u) << aside->first;
        if (std::string(what) == "junk") {
            EXPECT_EQ(aside->second, "junk");
        }
        // The snapshot says only that the entry is a folder, so the disk is asked whether its
        // content moved along with it.
        if (std::string(what) == "a folder") {
            EXPECT_TRUE(fs::is_directory(tmp.path() / aside->first / "inside"));
        }
    }
}

// A name one step short of the longest a folder entry may have: the temporary file's name fits,
// the moved-aside one does not, so the junk can neither be kept aside nor may it be replaced.
TEST(SaveFile, AFileThatCannotBeMovedAsideIsKeptAndTheWriteFails) {
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    // Entry names usually end at 255 bytes. A temporary name adds a dot, .tmp- and a dash to the
    // 238, which makes 245 and leaves 10 for the process id and the counter. The aside name
    // reaches 243 with .bad- and overflows once more than 12 characters follow.
    const std::string name(238, 'q');
    std::ofstream(tmp.path() / name) << "junk";
    const auto before = snapshot(tmp.path());

    SaveFile file(folder, name);
    ReadResult r = file.read();
    // Unreadable, not MovedAside: the junk still stands at the save's own path.
    EXPECT_EQ(r.status, ReadStatus::Unreadable) << r.message;
    EXPECT_NE(r.message.find("so it is kept"), std::string::npos) << r.message;
    SaveFile fresh(folder, name);  // one that never read
    // The refusal must not depend on an earlier read: file has already failed to move the junk,
    // while fresh meets it for the first time.
    for (SaveFile* writer : {&file, &fresh}) {
        WriteResult w = writer->write(Value::object());
        EXPECT_FALSE(w.ok);
        EXPECT_NE(w.message.find("could not be moved aside"), std::string::npos) << w.message;
        EXPECT_EQ(snapshot(tmp.path()), before) << "the junk is untouched and no temporary file is left";
    }
}

TEST(SaveFile, APipeInTheFilesPlaceDoesNotHangTheRead) {
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    SaveFile file(folder, "QZ_pref1.conf");
    ASSERT_EQ(::mkfifo(file.path().c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, so the read gets its own thread and
    // the test can give up on it.
    auto reading = std::async(std::launch::async, [&] { return file.read(); });
    // A future from std::async waits for its thread when it is destroyed, so leaving the test with
    // the reader still blocked would hang as well.
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the stuck reader go, so the failure is reported instead of hanging the suite.
        int fd = ::open(file.path().c_str(), O_WRONLY | O_NONBLOCK);
        // Opened without blocking, the write end fails when no reader is waiting, hence the check
        // before closing it.
        if (fd >= 0) ::close(fd);
        FAIL() << "reading a pipe blocked";
    }
    ReadResult r = reading.get();
    EXPECT_EQ(r.status, ReadStatus::MovedAside) << r.message;
    EXPECT_NE(r.message.find("is not a regular file"), std::string::npos) << r.message;
}

TEST(SaveFile, StaleTemporaryFilesOfGoneProcessesAreRemoved) {
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    // A child that has exited and been waited for leaves a process id that no running process
    // holds, unless the system hands it out again. _exit skips the exit handlers and buffered
    // output inherited from the test.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string mine = std::to_string(::getpid()), dead = std::to_string(gone);
    // Every kept name fails one condition: it is the save itself, its process still runs, the
    // counter is absent, the leading dot is absent, or the counter is not a number.
    const std::vector<std::string> kept = {
        "QZ_pref1.conf", ".QZ_pref1.conf.tmp-" + mine + "-1", ".QZ_pref1.conf.tmp-1-2",  // pid 1 lives
        ".notes.tmp-" + dead, "QZ_pref1.conf.tmp-" + dead + "-1", ".QZ_pref1.conf.tmp-" + dead + "-x"};
    // The leftovers of two different saves, since the clean-up works on the folder and not on one
    // file. They are listed in sorted order to match the sorted result.
    const std::vector<std::string> stale = {".QZ_pref1.conf.tmp-" + dead + "-1", ".QZ_prefallgames.conf.tmp-" + dead + "-12"};
    for (const auto& n : kept) std::ofstream(tmp.path() / n) << "x";
    for (const auto& n : stale) std::ofstream(tmp.path() / n) << "x";
    fs::create_directory(tmp.path() / (".QZ_pref2.conf.tmp-" + dead + "-1"));  // not a file: left

    std::vector<std::string> removed = SaveFile::removeStaleTemporaries(folder);
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, stale);
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(tmp.path() / n)) << n;
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(tmp.path() / n)) << n;
}

TEST(SaveFile, ReadOnlyFolderFailsCleanly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempDir tmp;
    PrivateFolder folder(tmp.path());
    SaveFile file(folder, "QZ_pref5.conf");
    ASSERT_TRUE(file.write(progress()));
    // Creating or renaming an entry needs write permission on the folder, whatever the file itself
    // allows. Read and execute stay on, so the old save can still be reached.
    fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    WriteResult w = file.write(Value::object());
    // Restored before the checks, so that a failing one does not leave a folder that cannot be
    // emptied.
    fs::permissions(tmp.path(), fs::perms::owner_all);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(file.read().value == progress());
}

TEST(SaveFile, NamesThatLeaveTheFolderAreRefused) {
    TempDir tmp;
    // The folder sits one level down, so that a name starting with ../ would land in tmp itself,
    // where the last check looks for it.
    PrivateFolder folder(tmp.path() / "inner");
    for (const char* name : {"../QZ_pref1.conf", "/tmp/QZ_pref1.conf", ""}) {
        SCOPED_TRACE(name);
        SaveFile file(folder, name);
        EXPECT_FALSE(file.valid());
        // A refused name reads as if there were no save; the reason is given by the write.
        EXPECT_EQ(file.read().status, ReadStatus::Missing);
        WriteResult w = file.write(Value::object());
        EXPECT_FALSE(w.ok);
        EXPECT_NE(w.message.find("not a plain name"), std::string::npos) << w.message;
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "QZ_pref1.conf"));
}

TEST(SaveFile, UnusableFolderIsReportedOnEveryUse) {
    TempDir tmp;
    std::ofstream(tmp.path() / "file") << "x";
    // The path is an ordinary file, so the folder is unusable from the start. SaveFile can still
    // be made on it, and the write passes on the folder's own problem.
    PrivateFolder folder(tmp.path() / "file");
    SaveFile file(folder, "QZ_pref1.conf");
    EXPECT_EQ(file.read().status, ReadStatus::Missing);
    WriteResult w = file.write(Value::object());
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.message.find("not a folder"), std::string::npos) << w.message;
}

}  // namespace
}  // namespace wm::rt::files
