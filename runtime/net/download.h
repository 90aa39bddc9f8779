// Downloads of file:// paths and http(s) URLs, polled from the main loop: every event reaches its
// handler inside poll(), never inside start(), so a handler may start or cancel downloads freely.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wm::rt {

struct DownloadLimits {  // 0 or less turns a limit off
    int64_t maxBytes = 256LL * 1024 * 1024;  // larger bodies fail with "too large"
    int64_t stallMs = 30'000;                // no byte for this long fails with "stalled"
};

class Downloader {
public:
    using Id = int;  // ids are never reused; 0 is never an id

    struct Handlers {
        // total is -1 while unknown. Before onComplete a last report with loaded == total always
        // comes, so a percentage reaches 100 even for bodies of unknown length (total may be 0).
        std::function<void(int64_t loaded, int64_t total)> onProgress;
        std::function<void(std::vector<uint8_t> bytes)> onComplete;
        std::function<void(std::string reason)> onError;
    };
    struct TextHandlers {
        std::function<void(int64_t loaded, int64_t total)> onProgress;
        std::function<void(std::string text)> onComplete;
        std::function<void(std::string reason)> onError;
    };

    explicit Downloader(DownloadLimits limits = {});
    ~Downloader();  // cancels whatever still runs, without events
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Schemes http, https and file; any other, or a malformed URL, fails on the next poll().
    // A query or fragment of a file:// URL is ignored, so "…/QZ_intro_1.wmpkg?" names the file.
    // Bytes are fetched as a package: past the package limit (kMaxPackageBytes) they fail with
    // "too large" before more is read, whatever maxBytes allows. Text keeps the limits as set.
    Id start(const std::string& url, Handlers handlers);
    Id startText(const std::string& url, TextHandlers handlers);
    void cancel(Id id);  // no event of that download arrives afterwards; unknown ids are ignored

    void poll();  // never blocks; delivers progress, completion and error events
    bool busy() const;  // some download has not delivered its last event yet

    void setLimits(DownloadLimits limits);  // applies to downloads started afterwards

private:
    Id begin(const std::string& url, Handlers handlers, const DownloadLimits& limits);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Resolves a relative reference against a base address: joinUrl("http://h/store/", "QZ5/QZ_1.wmpkg").
// A base without a trailing slash gets one; an absolute reference ("https://…", "file://…") wins.
std::string joinUrl(const std::string& base, const std::string& relative);

}  // namespace wm::rt
