/*
 * Counts play time with a repeating one-second timer. interaction starts it, and each timerfun
 * adds to the host's count, saves it, reports it and shows it. A pause skips the ticks but leaves
 * the timer running.
 */
#include "kit/clock/play_clock.h"

#include "kit/clock/clock_text.h"
#include "kit/host/play_host.h"
#include "runtime/core/timers.h"
#include "shell/contract/level.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

PlayClock::~PlayClock() {
    // The timer's callback holds this, so it must not outlive the clock.
    if (timers_ && started_) timers_->clear(started_);
}

void PlayClock::interaction() {
    timers_ = &host_.platformServices().timers;
    // a clock still running from an earlier start would count every second twice
    int& id = host_.clockId();
    timers_->clear(id);
    id = started_ = timers_->setInterval(1000, [this] { timerfun(); });
    if (!host_.saveObject().has("saved")) {
        if (rt::ClipPtr t = host_.child("timeText")) t->setText("0:0");
    }
}

void PlayClock::timerfun() {
    if (host_.levelClipState().pausevar) return;
    int& timeCount = host_.secondsPlayed();
    ++timeCount;
    host_.saveObject().set("timeCount", timeCount);
    // A count of 125 gives 2 and 5, shown as "02:05".
    const int seconds = timeCount % 60;
    const int minutes = timeCount / 60;
    host_.shellServices().timerFun(minutes, seconds);
    min = twoDigits(minutes);
    sec = twoDigits(seconds);
    if (rt::ClipPtr t = host_.child("timeText")) t->setText(min + ":" + sec);
}

}  // namespace wm::kit
