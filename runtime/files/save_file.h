// One save file in the private folder, holding one AMF 3 value, read and written whole.
//
// A write goes to a temporary file in the same folder, is flushed to disk and then renamed over
// the old file, so a crash or a full disk leaves either the old file or the new one, never half
// of one. A file that cannot be read as a save is moved aside to "<name>.bad-<UTC timestamp>"
// before anything replaces it, by whichever read or write meets it first: never silently destroyed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/amf/value.h"

namespace wm::rt::files {

class PrivateFolder;

enum class ReadStatus {
    Ok,          // value holds what the file holds
    Missing,     // no such file (also: folder unusable or name refused; see message)
    MovedAside,  // unreadable; now at movedTo, and the name is free for a fresh write
    Unreadable,  // unreadable and could not be moved aside either; a write tries again first
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    amf::Value value;                // undefined unless status is Ok
    std::filesystem::path movedTo;   // set when MovedAside
    std::string message;             // names the file and what was wrong; empty when Ok

    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = false;
    // Names the file and the failing step; when ok, empty unless something that was not a save
    // had to be moved aside first (where to).
    std::string message;

    explicit operator bool() const { return ok; }
};

class SaveFile {
public:
    // name: a plain file name such as "QZ_pref1.conf"; any other is refused by read and write.
    SaveFile(const PrivateFolder& folder, std::string name);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    bool valid() const { return problem_.empty(); }

    ReadResult read();
    // The old file stays as it was on any failure, which is reported, never thrown. An old file
    // that is not a save is moved aside first; one that cannot be moved fails the write.
    WriteResult write(const amf::Value& value);

    // Removes the temporary files that writes of processes now gone left in the folder (a kill
    // between creating one and renaming it); the names removed.
    static std::vector<std::string> removeStaleTemporaries(const PrivateFolder& folder);

    static constexpr uintmax_t kMaxBytes = 64u << 20;  // larger files are treated as unreadable

private:
    // Renames the file to "<name>.bad-<stamp>"; the new path, or empty with `problem` set.
    std::filesystem::path moveAside(std::string& problem) const;

    std::string name_;
    std::filesystem::path path_;
    std::string problem_;           // why this save file cannot be used at all
};

}  // namespace wm::rt::files
