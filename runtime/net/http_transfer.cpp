// http(s) downloads on a shared curl multi handle. The multi is driven by the Downloader; each
// transfer watches its own bytes: the size cap, an error status, a body cut short, a stall.
#include <curl/curl.h>

#include <chrono>
#include <cstdlib>

#include "runtime/net/transfer.h"

namespace wm::rt {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Loopback never goes through a proxy, whatever the environment says.
std::string noProxyList() {
    std::string list = "127.0.0.1,localhost,::1";
    // The first variable that is set and not empty wins, the lower-case name before the upper-case
    // one, and the loopback names are added behind it.
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return std::string(v) + "," + list;
    return list;
}

// curl holds pointers to this object and its error buffer, so it must stay at one address while
// easy_ exists. A null easy_ means the handle was never usable or has been released.
class HttpTransfer final : public Transfer {
public:
    // Failures here are only kept in refusal_, for step() to report, because no event may come out
    // of start().
    HttpTransfer(CURLM* multi, std::string address, const DownloadLimits& limits)
        : multi_(multi), address_(std::move(address)), limits_(limits),
          lastActivity_(SteadyClock::now()), lastStep_(lastActivity_) {
        errorText_[0] = '\0';
        easy_ = curl_easy_init();
        if (!easy_) {
            refusal_ = "cannot create a download: " + address_;
            return;
        }
        // Built at the first transfer and kept for the process; later changes to the environment
        // have no effect.
        static const std::string noProxy = noProxyList();
        curl_easy_setopt(easy_, CURLOPT_URL, address_.c_str());
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
        // Keeps curl from using signals, which would affect the whole process.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        // A redirect must not turn a web address into a local file or anything else.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // This stops a body whose announced size is over the limit; onBody catches one that
        // announces no size.
        if (limits_.maxBytes > 0)
            curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, noProxy.c_str());
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Wickmoor");
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            refusal_ = "cannot start a download: " + address_;
            curl_easy_cleanup(easy_);
            easy_ = nullptr;
        }
    }

    ~HttpTransfer() override { release(); }

    void step() override {
        if (done) return;
        // Must come before the curl calls: with a refusal set, easy_ is null.
        if (!refusal_.empty()) return fail(refusal_);
        // curl gives -1 while the length is unknown, the same value total uses for that.
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            total = length;
        auto now = SteadyClock::now();
        auto stallLimit = std::chrono::milliseconds(limits_.stallMs);
        // Time the main loop did not poll (a long frame, the app in the background) is no stall:
        // nothing could be read meanwhile.
        if (now - lastStep_ > stallLimit / 2) lastActivity_ = now;
        lastStep_ = now;
        if (limits_.stallMs > 0 && now - lastActivity_ > stallLimit) {
            release();
            fail("stalled: no data for " + std::to_string(limits_.stallMs) + " ms: " + address_);
        }
    }

    // Called from finishHttpTransfer when curl is through with the handle. The order of the checks
    // decides which reason is reported, from the most specific to curl's own text.
    void finish(CURLcode code) {
        if (done) return;
        long status = 0;
        // Status and length must be read before release(), which frees the handle.
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        release();
        int64_t got = static_cast<int64_t>(bytes.size());
        // When onBody stops a transfer curl only reports a write error, so the reason stored there
        // goes first.
        if (!abortReason_.empty()) return fail(abortReason_);
        // Catches error statuses that came without a body, where onBody never ran.
        if (status >= 400) return fail("HTTP " + std::to_string(status) + ": " + address_);
        if (code == CURLE_PARTIAL_FILE || (code == CURLE_OK && length >= 0 && got != length))
            return fail("body cut short: " + std::to_string(got) + " of " +
                        (length >= 0 ? std::to_string(length) : std::string("?")) + " bytes: " + address_);
        if (code == CURLE_FILESIZE_EXCEEDED) return fail(tooLarge(length));
        if (code != CURLE_OK) {
            std::string what = errorText_[0] ? errorText_ : curl_easy_strerror(code);
            return fail(what + ": " + address_);
        }
        total = got;
        done = true;
    }

private:
    // Headers count as activity for the stall check. Returning anything but the full size would
    // make curl abort.
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        static_cast<HttpTransfer*>(self)->lastActivity_ = SteadyClock::now();
        return size * count;
    }

    // Returning 0 for a chunk that holds data makes curl abort the transfer; finish() then reports
    // abortReason_.
    static size_t onBody(char* data, size_t size, size_t count, void* selfPtr) {
        auto* self = static_cast<HttpTransfer*>(selfPtr);
        size_t n = size * count;
        self->lastActivity_ = SteadyClock::now();
        long status = 0;
        curl_easy_getinfo(self->easy_, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400) {
            // The error page itself is of no use; stop reading it.
            self->abortReason_ = "HTTP " + std::to_string(status) + ": " + self->address_;
            return 0;
        }
        // Checked before the insert: with a limit of 100 and 90 bytes held, a chunk of 20 is
        // refused whole.
        if (self->limits_.maxBytes > 0 && static_cast<int64_t>(self->bytes.size() + n) > self->limits_.maxBytes) {
            self->abortReason_ = self->tooLarge(-1);
            return 0;
        }
        self->bytes.insert(self->bytes.end(), data, data + n);
        return n;
    }

    // A negative length means the size is not known: 500 gives "too large: 500 bytes, limit 100",
    // -1 gives "too large: over limit 100".
    std::string tooLarge(int64_t length) const {
        return "too large: " + (length >= 0 ? std::to_string(length) + " bytes, " : std::string("over ")) +
               "limit " + std::to_string(limits_.maxBytes) + ": " + address_;
    }

    // The handle must leave the multi before it is cleaned up. Clearing easy_ makes a second call
    // harmless, as when the destructor follows finish().
    void release() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }

    CURLM* multi_;
    CURL* easy_ = nullptr;
    std::string address_;
    DownloadLimits limits_;
    // Must stay declared before lastStep_, whose initializer reads it.
    SteadyClock::time_point lastActivity_;
    SteadyClock::time_point lastStep_;
    std::string refusal_;
    std::string abortReason_;
    char errorText_[CURL_ERROR_SIZE];

};

}  // namespace

std::unique_ptr<Transfer> makeHttpTransfer(CURLM* multi, const std::string& address,
                                           const DownloadLimits& limits) {
    return std::make_unique<HttpTransfer>(multi, address, limits);
}

// CURLINFO_PRIVATE returns the this pointer stored by the constructor, as a char*, so it is cast
// back to exactly that type.
void finishHttpTransfer(void* easyHandle, int curlCode) {
    char* owner = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(easyHandle), CURLINFO_PRIVATE, &owner);
    if (owner) reinterpret_cast<HttpTransfer*>(owner)->finish(static_cast<CURLcode>(curlCode));
}

}  // namespace wm::rt
