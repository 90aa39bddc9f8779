/*
 * Keeps one entry per declared key, holding its value and where that value came from, with an
 * index from name to position. The constructor fills the entries from the defaults; loadFile() and
 * applyOverride() then replace values. The last successful change wins, so overrides meant to beat
 * the file must be applied after it. Each path parses by type, then checks the range, and only
 * then stores, which lets the typed getters rely on the stored alternative.
 */
#include "runtime/settings/settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "runtime/settings/setting_value.h"

namespace wm::rt {
namespace {

SettingsStatus refused(std::string error) { return {false, std::move(error)}; }

// A secret's rejected value never reaches an error message.
std::string shown(const SettingKey& spec, std::string_view text) {
    return spec.secret ? std::string("(secret)") : "'" + std::string(text) + "'";
}

// A wrong value as the message shows it: containers by their kind alone, since a value nested
// thousands deep would take the stack with it when printed, and long scalars cut short.
std::string describeJson(const nlohmann::json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    // The replace handler makes dump() substitute invalid UTF-8, where the default handler would
    // throw while the error message is being built.
    std::string s = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr size_t kShown = 40;
    if (s.size() > kShown) s = s.substr(0, kShown) + "...";
    return s;
}

// Empty when a number lies within the key's range, else the range ("from 1 to 240").
std::string outOfRange(const SettingKey& spec, const SettingValue& value) {
    // Text and bool values have no range and leave through the last branch with an empty result.
    double x = 0;
    if (const auto* i = std::get_if<int64_t>(&value)) x = static_cast<double>(*i);
    else if (const auto* d = std::get_if<double>(&value)) x = *d;
    else return {};
    if (x >= spec.least && x <= spec.most) return {};
    // An infinite end means no limit on that side. With 1 and infinity the message is "at least
    // 1". Both cannot be infinite here, since a finite value would have passed the check above.
    const bool low = std::isfinite(spec.least), high = std::isfinite(spec.most);
    auto text = [](double v) {
        // Whole bounds print as integers, 240 as "240", and others such as 0.5 go through
        // settingToText. The 1e15 limit also keeps infinities away from the cast, which could not
        // represent them.
        return v == std::trunc(v) && std::fabs(v) < 1e15 ? std::to_string(static_cast<int64_t>(v))
                                                         : settingToText(SettingValue{v});
    };
    const std::string least = text(spec.least), most = text(spec.most);
    if (low && high) return "from " + least + " to " + most;
    return low ? "at least " + least : "at most " + most;
}

}  // namespace

Settings::Settings(std::span<const SettingKey> keys) {
    for (const SettingKey& k : keys) {
        std::string name = k.key ? k.key : "";
        // applyOverride() splits at the first '=', so a key containing one could never be matched
        // there. A null key counts as empty and is refused too.
        if (name.empty() || name.find('=') != std::string::npos)
            throw std::invalid_argument("setting key '" + name + "' is not a valid name");
        if (index_.count(name)) throw std::invalid_argument("setting '" + name + "' declared twice");
        std::string expected;
        // A null default is read as empty text, which only a String key accepts; keys of other
        // types must spell out a default.
        auto value = settingFromText(k.type, k.defaultText ? k.defaultText : "", &expected);
        if (!value) throw std::invalid_argument("default of setting '" + name + "' is not " + expected);
        if (std::string range = outOfRange(k, *value); !range.empty())
            throw std::invalid_argument("default of setting '" + name + "' is not " + range);
        // The size is taken before the push_back below, so it is the position the new entry will
        // get.
        index_.emplace(name, entries_.size());
        // The key's table row is copied, but its char pointers still point at the caller's text,
        // which must outlive this object because describe() reads it.
        entries_.push_back({k, std::move(*value), "default"});
    }
}

bool Settings::has(std::string_view key) const { return index_.find(key) != index_.end(); }

SettingsStatus Settings::loadFile(const std::filesystem::path& path) {
    const std::string where = path.string();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    // Tested before ec, because a missing path may set ec as well and must still count as success.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec || !std::filesystem::is_regular_file(status))
        return refused("settings file " + where + ": not a readable file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused("settings file " + where + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();

    // A key given twice would silently take its last value: refused, so the file says one thing.
    std::set<std::string> keys;
    std::string twice;
    // Duplicates have to be caught during parsing, since the finished object holds each key once.
    // Depth 1 limits the check to the outer object's keys. Returning true keeps every parsed
    // element.
    auto noteKey = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && twice.empty() &&
            !keys.insert(parsed.get<std::string>()).second)
            twice = parsed.get<std::string>();
        return true;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str(), noteKey);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser quotes the text it last read, which may be a secret: keep only where and why.
        std::string why = e.what();
        if (size_t cut = why.find("; last read:"); cut != std::string::npos) why.erase(cut);
        // The exception's bracketed tag spells "parse_error" with an underscore, so this search
        // skips it and lands on the readable "parse error at line ...".
        if (size_t start = why.find("parse error"); start != std::string::npos) why.erase(0, start);
        return refused("settings file " + where + ": not valid JSON (" + why + ")");
    }
    if (!doc.is_object()) return refused("settings file " + where + ": must hold one JSON object");
    if (!twice.empty()) return refused("settings file " + where + ": setting '" + twice + "' is given twice");

    // Checked whole before anything changes, so a broken file leaves every setting as it was.
    std::vector<std::pair<size_t, SettingValue>> accepted;
    // One refused setting ends the load with the first problem found; the values gathered so far
    // are dropped with the local list.
    for (const auto& [key, value] : doc.items()) {
        auto it = index_.find(key);
        if (it == index_.end()) return refused("settings file " + where + ": unknown setting '" + key + "'");
        const SettingKey& spec = entries_[it->second].spec;
        std::string expected;
        auto parsed = settingFromJson(spec.type, value, &expected);
        if (!parsed)
            return refused("settings file " + where + ": setting '" + key + "' must be " + expected + ", not " +
                           (spec.secret ? std::string("(secret)") : describeJson(value)));
        if (std::string range = outOfRange(spec, *parsed); !range.empty())
            return refused("settings file " + where + ": setting '" + key + "' must be " + range + ", not " +
                           (spec.secret ? std::string("(secret)") : describeJson(value)));
        accepted.emplace_back(it->second, std::move(*parsed));
    }
    // Nothing in this second pass can refuse a value. Settings the file does not mention keep
    // their value and origin.
    for (auto& [i, value] : accepted) {
        entries_[i].value = std::move(value);
        entries_[i].origin = where;
    }
    return {};
}

SettingsStatus Settings::applyOverride(std::string_view keyEqualsValue, std::string_view where) {
    // Only the first '=' separates, so "url=a=b" gives key "url" and text "a=b". "name=" gives
    // empty text, which only a String key accepts.
    size_t eq = keyEqualsValue.find('=');
    // The message quotes just the part before '=', so "=x" is reported as '' and its value is left
    // out.
    if (eq == std::string_view::npos || eq == 0)
        return refused(std::string(where) + ": expected key=value, got '" +
                       std::string(keyEqualsValue.substr(0, keyEqualsValue.find('='))) + "'");
    std::string_view key = keyEqualsValue.substr(0, eq);
    std::string_view text = keyEqualsValue.substr(eq + 1);
    auto it = index_.find(key);
    if (it == index_.end()) return refused(std::string(where) + ": unknown setting '" + std::string(key) + "'");
    Entry& e = entries_[it->second];
    std::string expected;
    auto parsed = settingFromText(e.spec.type, text, &expected);
    if (!parsed)
        return refused(std::string(where) + ": setting '" + std::string(key) + "' must be " + expected + ", not " +
                       shown(e.spec, text));
    if (std::string range = outOfRange(e.spec, *parsed); !range.empty())
        return refused(std::string(where) + ": setting '" + std::string(key) + "' must be " + range + ", not " +
                       shown(e.spec, text));
    // Reached only after both checks, so a refused override leaves the old value and origin in
    // place.
    e.value = std::move(*parsed);
    e.origin = std::string(where);
    return {};
}

// Checks name and type for the getters below. The reference stays valid because entries_ does not
// grow after construction.
const Settings::Entry& Settings::entry(std::string_view key, SettingType wanted) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::logic_error("no setting '" + std::string(key) + "' is declared");
    const Entry& e = entries_[it->second];
    if (e.spec.type != wanted) throw std::logic_error("setting '" + std::string(key) + "' read as another type");
    return e;
}

// std::get cannot throw here: entry() has confirmed the declared type, and stored values come from
// the parsers, which build the alternative for that type.
template <> std::string Settings::get<std::string>(std::string_view key) const {
    return std::get<std::string>(entry(key, SettingType::String).value);
}
template <> int64_t Settings::get<int64_t>(std::string_view key) const {
    return std::get<int64_t>(entry(key, SettingType::Int).value);
}
template <> int Settings::get<int>(std::string_view key) const {
    return static_cast<int>(get<int64_t>(key));  // Int values are kept within int range
}
// There is no conversion between number types: asking for a double from an Int key throws in
// entry().
template <> double Settings::get<double>(std::string_view key) const {
    return std::get<double>(entry(key, SettingType::Double).value);
}
template <> bool Settings::get<bool>(std::string_view key) const {
    return std::get<bool>(entry(key, SettingType::Bool).value);
}

// Lines follow the order of the declared table, since entries_ is walked and not the sorted index.
std::string Settings::describe() const {
    std::string out;
    for (const Entry& e : entries_) {
        // Only a String value can be empty, so a secret of another type shows as "(secret, set)",
        // even when it is 0 or false.
        bool empty = std::holds_alternative<std::string>(e.value) && std::get<std::string>(e.value).empty();
        std::string value = e.spec.secret ? (empty ? "(secret, empty)" : "(secret, set)") : settingToText(e.value);
        // A Double key "volume" left at its default of 0.5 gives "volume = 0.5  [default]",
        // followed by its about text if there is any.
        out += std::string(e.spec.key) + " = " + value + "  [" + e.origin + "]";
        if (e.spec.about && *e.spec.about) out += "  " + std::string(e.spec.about);
        out += '\n';
    }
    return out;
}

}  // namespace wm::rt
