// What a rig's at(path) gives: the clip standing at the path, or, where none stands there, a
// failure of the running test naming the path as soon as the test reaches through it, and a
// detached stand-in clip, so that one missing clip fails one test instead of ending the run.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "runtime/display/clip.h"

namespace wm::test {

class ClipAt {
public:
    ClipAt() = default;
    ClipAt(rt::ClipPtr clip, std::string path) : clip_(std::move(clip)), path_(std::move(path)) {}

    rt::Clip* operator->() const { return &reach(); }
    rt::Clip& operator*() const { return reach(); }
    operator rt::ClipPtr() const { return clip_; }  // NOLINT: used wherever a clip pointer is
    explicit operator bool() const { return clip_ != nullptr; }
    rt::Clip* get() const { return clip_.get(); }
    const rt::ClipPtr& ptr() const { return clip_; }
    const std::string& path() const { return path_; }

    friend bool operator==(const ClipAt& a, std::nullptr_t) { return !a.clip_; }
    friend bool operator==(const ClipAt& a, const rt::ClipPtr& b) { return a.clip_ == b; }
    friend bool operator==(const ClipAt& a, const ClipAt& b) { return a.clip_ == b.clip_; }
    friend std::ostream& operator<<(std::ostream& os, const ClipAt& a) {
        return os << (a.clip_ ? "clip at \"" : "no clip at \"") << a.path_ << '"';
    }

private:
    rt::Clip& reach() const {
        if (clip_) return *clip_;
        ADD_FAILURE() << "no clip at \"" << path_ << "\"";
        // A fresh stand-in each time, so nothing a failed step did to one reaches the next.
        static thread_local rt::ClipPtr standIn;
        standIn = rt::Clip::create("missing");
        return *standIn;
    }

    rt::ClipPtr clip_;
    std::string path_;
};

}  // namespace wm::test
