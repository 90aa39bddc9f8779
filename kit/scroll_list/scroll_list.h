// The inventory bar's scroll list: a scroll bar on _mcScrollbar whose position slides the slot
// container up and down.
#pragma once

#include <memory>

namespace wm::rt {
class ScrollBar;
}

namespace wm::kit {

class PlayHost;

class ScrollList {
public:
    static constexpr double kShown = 800;  // the height of the bar's window on the container

    explicit ScrollList(PlayHost& host);
    ~ScrollList();
    ScrollList(const ScrollList&) = delete;
    ScrollList& operator=(const ScrollList&) = delete;

    void ScrollbarContentExampleView();  // a new scroll bar, at every game start
    void update(double fraction);        // 0 shows the container's top, 1 its bottom

    // The container's y for a fraction: -(height - 800) x fraction, a half rounded up; never
    // below 0, its rest place, when the container is no taller than the window.
    static double offsetFor(double containerHeight, double fraction);

    const rt::ScrollBar* mcScrollbar() const { return mcScrollbar_.get(); }

private:
    PlayHost& host_;
    std::unique_ptr<rt::ScrollBar> mcScrollbar_;
};

}  // namespace wm::kit
