// Reused vectors for the snapshots that dispatch and the tick take, so a tick allocates nothing.
// Each use appends above what is there and drops its part when done; uses nested from handlers
// (a goto in a frame script, a dispatch in a listener) therefore never disturb one another.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::rt {

struct ListenerEntry;

std::vector<ClipPtr>& clipScratch();
std::vector<std::shared_ptr<ListenerEntry>>& listenerScratch();

// One use's part of a scratch vector. Index it, never hold references into it: a nested use may
// grow the vector. What it holds stays alive until the part is dropped.
template <class T>
class ScratchPart {
public:
    explicit ScratchPart(std::vector<T>& v) : v_(v), base_(v.size()) {}
    ~ScratchPart() { v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(base_), v_.end()); }
    ScratchPart(const ScratchPart&) = delete;
    ScratchPart& operator=(const ScratchPart&) = delete;

    std::vector<T>& vector() { return v_; }
    size_t begin() const { return base_; }
    size_t end() const { return v_.size(); }
    T& operator[](size_t i) { return v_[i]; }

private:
    std::vector<T>& v_;
    size_t base_;
};

}  // namespace wm::rt
