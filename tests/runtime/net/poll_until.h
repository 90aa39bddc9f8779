// Polls a Downloader until it has nothing left, within a bound so a broken download fails the
// test instead of hanging it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/net/download.h"

namespace wm::test {

inline bool pollUntilIdle(rt::Downloader& d, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (d.busy()) {
        if (std::chrono::steady_clock::now() > end) return false;
        d.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// What one download reported, in order.
struct Recorded {
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::optional<std::vector<uint8_t>> bytes;
    std::optional<std::string> error;

    rt::Downloader::Handlers handlers() {
        return {[this](int64_t l, int64_t t) { progress.emplace_back(l, t); },
                [this](std::vector<uint8_t> b) { bytes = std::move(b); },
                [this](std::string e) { error = std::move(e); }};
    }
    std::string text() const { return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{}; }
};

}  // namespace wm::test
