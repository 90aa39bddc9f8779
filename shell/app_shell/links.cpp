// The rating prompt, the outside links, and the operations levels call that need no state.
#include "runtime/net/browser.h"
#include "runtime/services/rating_prompt.h"
#include "shell/app_shell/app_shell.h"

namespace wm::shell {
namespace {

const char* const kRatePromptTitle = "Rate This App";
const char* const kRatePromptMessage = "Please rate this if you like it!";

}  // namespace

void AppShell::checkRFun() {
    auto& rating = devices_.rating;
    if (rating.supported() && !rating.ratedForThisVersion()) rating.show(kRatePromptTitle, kRatePromptMessage);
}

void AppShell::rFun() { Ratingfun1(); }

void AppShell::Ratingfun1() {
    if (devices_.rating.supported()) devices_.rating.openRatingPage();
}

void AppShell::faceFun() {
    if (!_urlStr.empty()) platform_.browser.open(_urlStr);
}

void AppShell::walktr(int n) {
    if (n >= 1 && n <= kLevels && !walk_Arry[n].empty()) platform_.browser.open(walk_Arry[n]);
}

void AppShell::commentFun(int n) {
    if (n >= 1 && n <= kLevels && !comment[n].empty()) platform_.browser.open(comment[n]);
}

void AppShell::skipcallfunction(const std::function<void()>& action, const std::string& key) {
    if (action) action();
}

void AppShell::timerFun(int minutes, int seconds) {}

void AppShell::gamecompletefunction() {}

// Sharing from the congratulation screen and the message button are left without an effect.
void AppShell::sFun() {}
void AppShell::sendGenericMessage() {}

std::string AppShell::Game_url() const { return addresses_.shareUrl; }
std::string AppShell::Game_Name() const { return addresses_.shareName; }

}  // namespace wm::shell
