// The store rating prompt, as a local stand-in. Which versions were rated is kept in a small save
// file in the private folder ("rating.conf", one AMF 3 object), written whole; an unreadable one
// is moved aside, with a message naming it, and counts as not rated.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/files/save_file.h"
#include "runtime/services/service_events.h"

namespace wm::rt {

enum class RatingEventKind { Shown, Rated, Dismissed };

struct RatingEvent {
    RatingEventKind kind;
    std::string title;
    std::string message;
};

class RatingPrompt {
public:
    using LogFn = std::function<void(const std::string& message)>;
    using PageOpener = std::function<void()>;  // opens the store's rating page (the app's browser)

    // version: the app's version text. supported false stands for a device without a store
    // prompt: then nothing is ever shown or opened, and nothing is read or written.
    RatingPrompt(const files::PrivateFolder& folder, std::string version, bool supported = true,
                 LogFn log = {});

    bool supported() const { return supported_; }
    void create(const std::string& storeAppId, const std::string& title, const std::string& message);
    bool created() const { return created_; }
    void setAutoPrompt(bool on) { autoPrompt_ = on; }
    bool autoPrompt() const { return autoPrompt_; }

    bool ratedForThisVersion() const { return rated_; }

    // Shows the prompt: raises Shown and keeps it in shownLog(); the ui or a script answers it.
    void show(const std::string& title, const std::string& message);
    bool showing() const { return showing_; }
    // The latest showings, oldest first: a run that finishes level after level unanswered asks
    // at every ending, and keeps only the last kShownKept.
    const std::vector<RatingEvent>& shownLog() const { return shown_; }
    static constexpr std::size_t kShownKept = 16;
    // The player's answer to the prompt on screen: rate (marks this version rated, saves it and
    // opens the rating page) or not now. Without a prompt on screen, nothing happens.
    void answerRate();
    void answerLater();

    void setPageOpener(PageOpener fn) { opener_ = std::move(fn); }
    // Opens the rating page at once, without a prompt.
    void openRatingPage();

    void on(RatingEventKind kind, ServiceEvents<RatingEventKind, RatingEvent>::Handler fn) {
        events_.on(kind, std::move(fn));
    }
    void poll() { events_.poll(); }

    static constexpr const char* kFileName = "rating.conf";
    const std::filesystem::path& file() const { return file_.path(); }

private:
    void load();
    void save();
    void say(const std::string& line) const;

    files::SaveFile file_;
    std::string version_;
    bool supported_;
    LogFn log_;
    bool created_ = false, autoPrompt_ = true, rated_ = false, showing_ = false;
    std::vector<std::string> ratedVersions_;
    std::vector<RatingEvent> shown_;
    PageOpener opener_;
    ServiceEvents<RatingEventKind, RatingEvent> events_;
};

}  // namespace wm::rt
