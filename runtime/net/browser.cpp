// Starting the browser: posix_spawnp with the address as one argument, so nothing in the address
// is ever read by a shell; children are reaped without waiting for them.
#include "runtime/net/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

// POSIX has programs declare this variable themselves; it hands the browser our own environment.
extern char** environ;

namespace wm::rt {

Browser::Browser(std::vector<std::string> commandTemplate, LogFn log)
    : command_(std::move(commandTemplate)), log_(std::move(log)) {}

// One last non-blocking pass: browsers still running are neither killed nor waited for.
Browser::~Browser() { reap(); }

// With WNOHANG waitpid returns the pid of a child that has exited and 0 for one still running,
// which stays listed. ECHILD means there is nothing left to collect, so that entry goes too.
void Browser::reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        pid_t r = ::waitpid(*it, &status, WNOHANG);
        if (r == *it || (r < 0 && errno == ECHILD))
            it = children_.erase(it);
        else
            ++it;
    }
}

bool Browser::open(const std::string& address, const GetVars& getVars) {
    reap();
    std::string why;
    std::string page = checkedWebUrl(address, getVars, &why);
    if (page.empty()) {
        if (log_) log_(why);
        return false;
    }
    if (command_.empty()) {
        if (log_) log_("no browser command set; not opening " + page);
        return false;
    }
    std::vector<std::string> args;
    bool placed = false;
    // Only a whole argument matches: {"browser", "--url={url}"} keeps its second argument as it is
    // and gets the page appended as a third.
    for (const auto& a : command_) {
        if (a == "{url}") {
            args.push_back(page);
            placed = true;
        } else {
            args.push_back(a);
        }
    }
    if (!placed) args.push_back(page);
    // argv points into the strings of args, so args must not change from here until the spawn; the
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The error comes back as the return value, not in errno, hence strerror(rc) below.
    int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        if (log_) log_("cannot start browser '" + command_.front() + "': " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

// Runs the same address check as Browser, so a test sees the same refusals without starting a
// process.
bool RecordingBrowser::open(const std::string& address, const GetVars& getVars) {
    std::string why;
    std::string page = checkedWebUrl(address, getVars, &why);
    if (page.empty()) {
        refused_.push_back(why);
        return false;
    }
    opened_.push_back(page);
    return true;
}

void RecordingBrowser::clear() {
    opened_.clear();
    refused_.clear();
}

}  // namespace wm::rt
