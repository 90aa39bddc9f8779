// The Downloader: owns the transfers, steps them once per poll and hands their events out after
// the bookkeeping is done, so handlers may start, cancel or inspect downloads as they like.
#include "runtime/net/download.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "runtime/net/transfer.h"
#include "runtime/net/url_parts.h"
#include "runtime/package/loader.h"

namespace wm::rt {
namespace {

// The global init must run once before other curl calls, however many Downloaders are made;
// call_once also holds back a second thread until it is complete.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Byte downloads are packages (levels, scenes): a body the loader would refuse is not worth
// holding in memory, so they stop at the package limit even when the downloader allows more.
DownloadLimits packageLimits(DownloadLimits limits) {
    // A limit of 0 or less means unlimited, so it becomes the cap as well; a smaller positive
    // limit stays, and stallMs passes through unchanged.
    const auto cap = static_cast<int64_t>(kMaxPackageBytes);
    if (limits.maxBytes <= 0 || limits.maxBytes > cap) limits.maxBytes = cap;
    return limits;
}

// The last progress values seen for a job. Since a total of -1 is a real value (unknown), the
// start value is -2, and the first comparison in collect() always finds a difference.
struct Reported {
    int64_t loaded = -1;
    int64_t total = -2;
};

}  // namespace

// A download lives in jobs while its transfer runs, then only its handlers move to finishing until
// the last event is delivered. An id in neither map is over or cancelled, and its remaining events
// are dropped.
struct Downloader::Impl {
    struct Job {
        std::unique_ptr<Transfer> transfer;
        Handlers handlers;
        Reported reported;
    };
    struct Event {
        enum Kind { Progress, Complete, Error } kind;
        Id id;
        int64_t loaded = 0;
        int64_t total = 0;
        std::vector<uint8_t> bytes;
        std::string reason;
    };

    DownloadLimits limits;
    CURLM* multi = nullptr;
    Id nextId = 1;
    std::map<Id, Job> jobs;
    std::map<Id, Handlers> finishing;  // done, last events not handed out yet

    // Steps every job and only queues events; no handler runs here, so the map cannot change under
    // the iterator.
    void collect(std::vector<Event>& events) {
        if (multi && !jobs.empty()) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            // finishHttpTransfer removes the handle from the multi, which invalidates msg, so msg
            // is not read again after that call.
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) finishHttpTransfer(msg->easy_handle, msg->data.result);
        }
        for (auto it = jobs.begin(); it != jobs.end();) {
            Id id = it->first;
            Job& job = it->second;
            Transfer& t = *job.transfer;
            // Runs after curl has moved its data, so the step and the counts below see the bytes
            // that arrived in this poll.
            t.step();
            int64_t loaded = static_cast<int64_t>(t.bytes.size());
            if (t.done && !t.error.empty()) {
                events.push_back({Event::Error, id, 0, 0, {}, t.error});
            } else {
                // On completion the total becomes the real size. An empty body of unknown length
                // goes from 0/-1, which is not reported, to 0/0, which is, and then completes.
                int64_t total = t.done ? loaded : t.total;
                if (loaded != job.reported.loaded || total != job.reported.total) {
                    // Nothing new before the first byte of an unknown length is worth a report.
                    if (t.done || loaded > 0 || total >= 0)
                        events.push_back({Event::Progress, id, loaded, total, {}, {}});
                    // Recorded even when no event was queued, so an unchanged state is not looked
                    // at again on the next poll.
                    job.reported = {loaded, total};
                }
                if (t.done) events.push_back({Event::Complete, id, 0, 0, std::move(t.bytes), {}});
            }
            if (t.done) {
                // The transfer is destroyed with the job, and its bytes or error text already sit
                // in the event; the handlers must outlive it for deliver().
                finishing[id] = std::move(job.handlers);
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Looks in both maps, because a progress event may belong to a job that finished in the same
    // poll.
    Handlers* handlersOf(Id id) {
        if (auto it = jobs.find(id); it != jobs.end()) return &it->second.handlers;
        if (auto it = finishing.find(id); it != finishing.end()) return &it->second;
        return nullptr;
    }

    // Looks the handlers up afresh for each event: if a progress handler cancels its download, the
    // Complete queued behind it finds nothing and is dropped.
    void deliver(Event& e) {
        Handlers* h = handlersOf(e.id);
        if (!h) return;
        switch (e.kind) {
        case Event::Progress:
            // A copy: the handler may cancel its own download, which destroys the original.
            if (auto progress = h->onProgress) progress(e.loaded, e.total);
            break;
        case Event::Complete: {
            // Moved out first, since the erase destroys the object h points to. Erasing before the
            // call means the handler already sees this download as gone, in busy() too.
            auto done = std::move(h->onComplete);
            finishing.erase(e.id);
            if (done) done(std::move(e.bytes));
            break;
        }
        case Event::Error: {
            auto failed = std::move(h->onError);
            finishing.erase(e.id);
            if (failed) failed(std::move(e.reason));
            break;
        }
        }
    }
};

Downloader::Downloader(DownloadLimits limits) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->limits = limits;
    impl_->multi = curl_multi_init();
}

Downloader::~Downloader() {
    // impl_ is destroyed only after this body, so without the clear the HTTP transfers would try
    // to leave a multi that no longer exists.
    impl_->jobs.clear();  // transfers detach from the multi first
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void Downloader::setLimits(DownloadLimits limits) { impl_->limits = limits; }

Downloader::Id Downloader::start(const std::string& address, Handlers handlers) {
    return begin(address, std::move(handlers), packageLimits(impl_->limits));
}

// Picks the transfer by scheme and registers it without stepping it. A refused address also takes
// an id and a job, so its error arrives through poll() like any other.
Downloader::Id Downloader::begin(const std::string& address, Handlers handlers,
                                 const DownloadLimits& limits) {
    Id id = impl_->nextId++;
    std::string scheme = url::scheme(address);
    std::unique_ptr<Transfer> t;
    // Tested first, and the reason leaves the address out, so control bytes do not reach the error
    // text.
    if (url::hasControlBytes(address))
        t = makeRefusedTransfer("control bytes in address");
    else if (scheme == "file")
        t = makeFileTransfer(address, limits);
    else if ((scheme == "http" || scheme == "https") && !url::host(address).empty())
        t = impl_->multi ? makeHttpTransfer(impl_->multi, address, limits)
                         : makeRefusedTransfer("downloads unavailable: " + address);
    else
        t = makeRefusedTransfer(scheme.empty() || scheme == "http" || scheme == "https"
                                    ? "not a download address: " + address
                                    : "unsupported scheme '" + scheme + "': " + address);
    impl_->jobs[id] = Impl::Job{std::move(t), std::move(handlers), {}};
    return id;
}

// Adapts the text handlers to byte handlers and calls begin() directly, past the package cap that
// start() applies. The bytes become the string unchanged, with no check of their encoding.
Downloader::Id Downloader::startText(const std::string& address, TextHandlers handlers) {
    Handlers h;
    h.onProgress = std::move(handlers.onProgress);
    h.onError = std::move(handlers.onError);
    // Without a handler h.onComplete stays empty, so deliver() skips it; a wrapper would call an
    // empty function and throw.
    if (handlers.onComplete)
        h.onComplete = [done = std::move(handlers.onComplete)](std::vector<uint8_t> bytes) {
            done(std::string(bytes.begin(), bytes.end()));
        };
    return begin(address, std::move(h), impl_->limits);
}

// Erasing a job destroys its transfer, which takes an HTTP handle off the multi; erasing from
// finishing silences events already queued in the current poll.
void Downloader::cancel(Id id) {
    impl_->jobs.erase(id);
    impl_->finishing.erase(id);
}

// The events are held in a local list, so handlers can change both maps while it is walked. A
// download started by a handler is first stepped on the next poll.
void Downloader::poll() {
    std::vector<Impl::Event> events;
    impl_->collect(events);
    for (auto& e : events) impl_->deliver(e);
}

bool Downloader::busy() const { return !impl_->jobs.empty() || !impl_->finishing.empty(); }

}  // namespace wm::rt
