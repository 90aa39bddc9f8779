// One download in flight, as the Downloader sees it: stepped once per poll, it gathers bytes
// until it is done, with an error or without.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "runtime/net/download.h"

namespace wm::rt {

class Transfer {
public:
    virtual ~Transfer() = default;
    virtual void step() = 0;  // never blocks for long

    bool done = false;
    std::string error;  // set when done and failed
    std::vector<uint8_t> bytes;
    int64_t total = -1;

protected:
    void fail(std::string why) {
        done = true;
        error = std::move(why);
        bytes.clear();
    }
};

// Fails on its first step: the address was refused at start, and start() must not call back.
std::unique_ptr<Transfer> makeRefusedTransfer(std::string why);
std::unique_ptr<Transfer> makeFileTransfer(const std::string& address, const DownloadLimits& limits);
std::unique_ptr<Transfer> makeHttpTransfer(CURLM* multi, const std::string& address,
                                           const DownloadLimits& limits);

// Routes a finished curl handle to its transfer (the multi reports completion, not the handle).
void finishHttpTransfer(void* easyHandle, int curlCode);

}  // namespace wm::rt
