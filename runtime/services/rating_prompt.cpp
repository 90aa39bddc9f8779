/*
 * Keeps the state of one rating prompt and the list of versions already rated. The constructor
 * reads that list and show() puts a prompt up. One of the two answers takes it down, and rating
 * adds the current version and writes the list back. Events wait in a queue until poll().
 */
#include "runtime/services/rating_prompt.h"

#include <algorithm>
#include <iostream>

#include "runtime/files/private_folder.h"

namespace wm::rt {

RatingPrompt::RatingPrompt(const files::PrivateFolder& folder, std::string version, bool supported, LogFn log)
    : file_(folder, kFileName), version_(std::move(version)), supported_(supported), log_(std::move(log)) {
    if (!supported_) return;
    if (!folder.ok()) say("rating prompt: " + folder.problem());
    load();
}

void RatingPrompt::say(const std::string& line) const {
    if (log_) log_(line);
    else std::cerr << line << '\n';
}

void RatingPrompt::load() {
    // On a failed read both members keep their initial state: an empty list and not rated.
    files::ReadResult r = file_.read();
    if (!r.ok()) {
        // A first run has no file yet: nothing to say.
        if (r.status != files::ReadStatus::Missing) say("rating prompt: " + r.message);
        return;
    }
    amf::Value rated = r.value.get("rated");
    if (!rated.isArray()) {
        say("rating prompt: " + file_.path().string() + " holds no \"rated\" list; counted as not rated");
        return;
    }
    for (size_t i = 0; i < rated.size(); ++i)
        if (rated.at(i).isString()) ratedVersions_.push_back(rated.at(i).asString());
    // Versions other than the current one stay in the list too, so the next save() writes them
    // back.
    rated_ = std::find(ratedVersions_.begin(), ratedVersions_.end(), version_) != ratedVersions_.end();
}

void RatingPrompt::save() {
    amf::Value list = amf::Value::array();
    for (auto& v : ratedVersions_) list.push(v);
    amf::Value root = amf::Value::object();
    root.set("rated", list);
    if (files::WriteResult w = file_.write(root); !w) say("rating prompt: " + w.message);
}

void RatingPrompt::create(const std::string&, const std::string&, const std::string&) {
    if (supported_) created_ = true;
}

void RatingPrompt::show(const std::string& title, const std::string& message) {
    if (!supported_) return;
    showing_ = true;
    RatingEvent e{RatingEventKind::Shown, title, message};
    // With 16 showings held, the oldest goes before the new one is added, so the log never exceeds
    // kShownKept.
    if (shown_.size() >= kShownKept) shown_.erase(shown_.begin());
    shown_.push_back(e);
    events_.raise(RatingEventKind::Shown, e);
}

void RatingPrompt::answerRate() {
    if (!showing_) return;
    // Cleared first, so a second answer to the same prompt returns at the check above.
    showing_ = false;
    // A version already rated is neither listed twice nor saved again, though the event and the
    // page still follow.
    if (!rated_) {
        rated_ = true;
        ratedVersions_.push_back(version_);
        save();
    }
    events_.raise(RatingEventKind::Rated, {RatingEventKind::Rated, {}, {}});
    // The opener runs inside this call, so the page is requested before Rated listeners run at the
    // next poll().
    openRatingPage();
}

void RatingPrompt::answerLater() {
    if (!showing_) return;
    showing_ = false;
    events_.raise(RatingEventKind::Dismissed, {RatingEventKind::Dismissed, {}, {}});
}

void RatingPrompt::openRatingPage() {
    if (supported_ && opener_) opener_();
}

}  // namespace wm::rt
