// file:// downloads: read a slice per poll so a large package reports progress like a web one.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "runtime/net/transfer.h"
#include "runtime/net/url_parts.h"

namespace wm::rt {
namespace {

// The most one step reads: a file of 2.5 MiB takes three polls, of 1, 1 and 0.5 MiB.
constexpr size_t kSliceBytes = 1 << 20;

// Opens the file on the first step rather than in the constructor, so that errors surface during a
// poll.
class FileTransfer final : public Transfer {
public:
    FileTransfer(std::string path, const DownloadLimits& limits)
        : path_(std::move(path)), limits_(limits) {}

    void step() override {
        // False means the transfer is already done, either failed or an empty file. After a
        // successful open the first slice is read in the same step.
        if (!opened_ && !open()) return;
        // Never asks for more than the size found at open, so data appended to the file later is
        // left out.
        size_t want = static_cast<size_t>(std::min<int64_t>(kSliceBytes, total - loaded()));
        size_t at = bytes.size();
        bytes.resize(at + want);
        in_.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(want));
        size_t got = static_cast<size_t>(in_.gcount());
        // Trims to what was really read, so loaded() is right in the message below, which is built
        // before fail() clears the bytes.
        bytes.resize(at + got);
        if (got < want) return fail("read failed after " + std::to_string(loaded()) + " of " +
                                    std::to_string(total) + " bytes: " + path_);
        if (loaded() == total) done = true;
    }

private:
    int64_t loaded() const { return static_cast<int64_t>(bytes.size()); }

    bool open() {
        opened_ = true;
        std::error_code ec;
        auto status = std::filesystem::status(path_, ec);
        if (ec || !std::filesystem::exists(status)) {
            fail("cannot open file: " + path_ + " (" + (ec ? ec.message() : "no such file") + ")");
            return false;
        }
        // Directories, pipes and devices have no size to count progress against, and opening a
        // pipe could block the loop.
        if (!std::filesystem::is_regular_file(status)) {
            fail("not a regular file: " + path_);
            return false;
        }
        auto size = std::filesystem::file_size(path_, ec);
        if (ec) {
            fail("cannot read file size: " + path_ + " (" + ec.message() + ")");
            return false;
        }
        // Checked before the reserve below, so an oversized file costs no memory.
        if (limits_.maxBytes > 0 && static_cast<int64_t>(size) > limits_.maxBytes) {
            fail("too large: " + std::to_string(size) + " bytes, limit " +
                 std::to_string(limits_.maxBytes) + ": " + path_);
            return false;
        }
        in_.open(path_, std::ios::binary);
        if (!in_) {
            fail("cannot open file: " + path_ + " (" + std::strerror(errno) + ")");
            return false;
        }
        total = static_cast<int64_t>(size);
        bytes.reserve(size);
        // An empty file has no slice to read and completes here. Returning false makes step()
        // stop, yet without an error it still counts as a success.
        if (total == 0) done = true;
        return !done;
    }

    std::string path_;
    DownloadLimits limits_;
    std::ifstream in_;
    bool opened_ = false;
};

}  // namespace

std::unique_ptr<Transfer> makeFileTransfer(const std::string& address, const DownloadLimits& limits) {
    std::string why;
    std::string path = url::filePath(address, &why);
    // filePath sets why whenever it returns an empty path; a good path has at least its leading
    // slash.
    if (path.empty()) return makeRefusedTransfer(why + ": " + address);
    return std::make_unique<FileTransfer>(std::move(path), limits);
}

}  // namespace wm::rt
