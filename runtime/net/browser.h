// Opening web pages in the user's browser. Only http and https are ever opened; the browser
// command runs without a shell, the URL as one argument, and nobody waits for it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wm::rt {

using GetVars = std::vector<std::pair<std::string, std::string>>;
using LogFn = std::function<void(const std::string& message)>;

// application/x-www-form-urlencoded: letters, digits and "*-._" stay, space is '+', the rest %XX.
std::string formEncode(const std::string& text);

// url with the variables appended after '?' (or '&' when it has a query), before any '#'.
std::string withGetVars(const std::string& url, const GetVars& vars);

// The address to open, or an empty text with why set: not http(s), no host, control bytes.
std::string checkedWebUrl(const std::string& url, const GetVars& vars, std::string* why);

class WebPages {
public:
    virtual ~WebPages() = default;
    // False when refused (the log says why) or when the browser could not be started.
    virtual bool open(const std::string& url, const GetVars& getVars) = 0;
    bool open(const std::string& url) { return open(url, {}); }
};

class Browser final : public WebPages {
public:
    // An argument equal to "{url}" is replaced by the address; without one it is appended.
    explicit Browser(std::vector<std::string> commandTemplate, LogFn log = {});
    ~Browser() override;

    using WebPages::open;
    bool open(const std::string& url, const GetVars& getVars) override;

    void reap();  // collects browsers that have exited; open() calls it too

private:
    std::vector<std::string> command_;
    LogFn log_;
    std::vector<int> children_;
};

// Records what would have been opened; for tests and headless runs.
class RecordingBrowser final : public WebPages {
public:
    using WebPages::open;
    bool open(const std::string& url, const GetVars& getVars) override;

    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& refused() const { return refused_; }  // the reasons
    void clear();

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

}  // namespace wm::rt
