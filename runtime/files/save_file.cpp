#include "runtime/files/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "runtime/amf/codec.h"
#include "runtime/files/private_folder.h"

namespace wm::rt::files {

namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

// Closes on every path out, so a failed write never leaks a descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Why the file cannot be read, or empty when `out` holds its bytes.
std::string readWhole(const fs::path& path, std::vector<uint8_t>& out) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return "cannot be opened: " + lastError();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return "cannot be examined: " + lastError();
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (uintmax_t(st.st_size) > SaveFile::kMaxBytes)
        return "is " + std::to_string(st.st_size) + " bytes, more than a save file can be";
    out.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return "cannot be read: " + lastError();
        if (n == 0) break;  // shrank while we read
        got += size_t(n);
    }
    out.resize(got);
    return {};
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

SaveFile::SaveFile(const PrivateFolder& folder, std::string name) : name_(std::move(name)) {
    if (!PrivateFolder::isPlainName(name_)) {
        problem_ = "save file name \"" + name_ + "\" is not a plain name inside the private folder";
        return;
    }
    path_ = folder.path() / name_;
    if (!folder.ok()) problem_ = folder.problem();
}

ReadResult SaveFile::read() {
    ReadResult r;
    if (!valid()) {
        r.message = problem_;
        return r;
    }
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0 && errno == ENOENT) {
        r.message = path_.string() + " does not exist";
        return r;
    }
    std::vector<uint8_t> bytes;
    std::string why = readWhole(path_, bytes);
    if (why.empty()) {
        auto decoded = amf::decode(bytes);
        if (decoded) {
            unmovedBadFile_ = false;
            r.status = ReadStatus::Ok;
            r.value = std::move(decoded.value());
            return r;
        }
        why = "does not hold one AMF 3 value (" + decoded.error().message() + ")";
    }
    std::string moveProblem;
    r.movedTo = moveAside(moveProblem);
    if (r.movedTo.empty()) {
        unmovedBadFile_ = true;
        r.status = ReadStatus::Unreadable;
        r.message = path_.string() + " " + why + "; it could not be moved aside either (" +
                    moveProblem + "), so it is kept";
        return r;
    }
    unmovedBadFile_ = false;
    r.status = ReadStatus::MovedAside;
    r.message = path_.string() + " " + why + "; moved aside to " + r.movedTo.string();
    return r;
}

fs::path SaveFile::moveAside(std::string& problem) const {
    const std::string stem = name_ + ".bad-" + utcStamp();
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path_.parent_path() / (n == 0 ? stem : stem + "-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(path_.c_str(), target.c_str()) == 0) return target;
        problem = lastError();
        return {};
    }
    problem = "too many files moved aside already";
    return {};
}

WriteResult SaveFile::write(const amf::Value& value) {
    WriteResult w;
    if (!valid()) {
        w.message = problem_;
        return w;
    }
    auto encoded = amf::encode(value);
    if (!encoded) {
        w.message = path_.string() + " not written: the value cannot be saved (" +
                    encoded.error().message() + ")";
        return w;
    }
    if (unmovedBadFile_) {
        struct stat st {};
        std::string problem;
        if (::lstat(path_.c_str(), &st) == 0 && moveAside(problem).empty()) {
            w.message = path_.string() + " not written: it holds an unreadable file that could "
                        "not be moved aside (" + problem + ")";
            return w;
        }
        unmovedBadFile_ = false;
    }

    static unsigned counter = 0;
    const fs::path temp = path_.parent_path() / ("." + name_ + ".tmp-" +
                                                 std::to_string(::getpid()) + "-" +
                                                 std::to_string(++counter));
    auto failed = [&](const std::string& step) {
        w.message = path_.string() + " not written: " + step + " failed (" + lastError() +
                    "); the old file is unchanged";
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return w;
    };
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) return failed("creating " + temp.filename().string());
    if (!writeAll(fd.get(), *encoded)) return failed("writing");
    if (::fsync(fd.get()) != 0) return failed("flushing to disk");
    if (!fd.close()) return failed("closing");
    if (::rename(temp.c_str(), path_.c_str()) != 0) return failed("replacing the old file");

    // Make the rename itself durable; the data is already safe, so a failure here is not one.
    Fd dir(::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    w.ok = true;
    return w;
}

}  // namespace wm::rt::files
