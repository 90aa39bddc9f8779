#include "runtime/files/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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
    // Non-blocking, so a pipe in the file's place is found out by fstat instead of waiting for a
    // writer that never comes; a regular file reads the same either way.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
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

// Why the file at path is not one save, or empty when it reads and decodes as one.
std::string notASave(const fs::path& path, amf::Value* value) {
    std::vector<uint8_t> bytes;
    std::string why = readWhole(path, bytes);
    if (!why.empty()) return why;
    auto decoded = amf::decode(bytes);
    if (!decoded) return "does not hold one AMF 3 value (" + decoded.error().message() + ")";
    if (value) *value = std::move(decoded.value());
    return {};
}

// ".<name>.tmp-<pid>-<n>": the pid, or 0 when the file name is not one of ours.
pid_t temporaryOwner(const std::string& file) {
    if (file.size() < 2 || file[0] != '.') return 0;
    const size_t tmp = file.rfind(".tmp-");
    if (tmp == std::string::npos || tmp < 2 || !PrivateFolder::isPlainName(file.substr(1, tmp - 1))) return 0;
    const std::string rest = file.substr(tmp + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() || dash > 9) return 0;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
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
    const std::string why = notASave(path_, &r.value);
    if (why.empty()) {
        r.status = ReadStatus::Ok;
        return r;
    }
    std::string moveProblem;
    r.movedTo = moveAside(moveProblem);
    if (r.movedTo.empty()) {
        r.status = ReadStatus::Unreadable;
        r.message = path_.string() + " " + why + "; it could not be moved aside either (" +
                    moveProblem + "), so it is kept";
        return r;
    }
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
    // Whoever writes, read first or not: whatever stands in the file's place and is not a save
    // is moved aside before anything replaces it, or, when it cannot be, kept and the write failed.
    std::string movedAside;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0) {
        if (std::string why = notASave(path_, nullptr); !why.empty()) {
            std::string problem;
            const fs::path aside = moveAside(problem);
            if (aside.empty()) {
                w.message = path_.string() + " not written: it " + why + " and could not be moved aside (" +
                            problem + "), so it is kept";
                return w;
            }
            movedAside = path_.string() + " " + why + "; moved aside to " + aside.string() + " before writing";
        }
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
    w.message = std::move(movedAside);
    return w;
}

std::vector<std::string> SaveFile::removeStaleTemporaries(const PrivateFolder& folder) {
    std::vector<std::string> removed;
    if (!folder.ok()) return removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder.path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const pid_t owner = temporaryOwner(file);
        // A live writer's file is its own business: only those of processes that are gone.
        if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (::unlink(it->path().c_str()) == 0) removed.push_back(file);
    }
    return removed;
}

}  // namespace wm::rt::files
