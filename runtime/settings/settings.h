// Typed settings: the app declares its keys as a table (type, default, secret flag); a settings
// file and command-line overrides change them. Anything wrong is refused whole, naming the key
// and where it came from; a secret's value is never printed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wm::rt {

enum class SettingType { String, Int, Double, Bool };

struct SettingKey {
    const char* key;
    SettingType type;
    const char* defaultText;  // parsed as an override would be: "40", "0.5", "true", "http://…"
    bool secret;
    const char* about;        // one line for describe()
    // Int and Double keys: the values a user may give, both ends included.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

struct SettingsStatus {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

using SettingValue = std::variant<std::string, int64_t, double, bool>;

class Settings {
public:
    // Throws std::invalid_argument for a duplicate key or a default that does not parse or lies
    // outside the key's range.
    explicit Settings(std::span<const SettingKey> keys);

    // A JSON object of key: value, each key once. A missing file is fine; a broken one changes
    // nothing.
    SettingsStatus loadFile(const std::filesystem::path& path);
    // "key=value", the value read by the key's type (bool: true/false/1/0).
    SettingsStatus applyOverride(std::string_view keyEqualsValue, std::string_view where = "command line");

    // T is std::string, int, int64_t, double or bool, matching the key's type (Int values always
    // fit an int). An unknown key or another type is a programming error: std::logic_error.
    template <typename T>
    T get(std::string_view key) const;

    bool has(std::string_view key) const;
    std::string describe() const;  // one line per key: key = value (origin), secrets masked

private:
    struct Entry {
        SettingKey spec;
        SettingValue value;
        std::string origin;  // "default", the file, or "command line"
    };
    const Entry& entry(std::string_view key, SettingType wanted) const;

    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
};

template <> std::string Settings::get<std::string>(std::string_view key) const;
template <> int64_t Settings::get<int64_t>(std::string_view key) const;
template <> int Settings::get<int>(std::string_view key) const;
template <> double Settings::get<double>(std::string_view key) const;
template <> bool Settings::get<bool>(std::string_view key) const;

}  // namespace wm::rt
