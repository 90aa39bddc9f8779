/*
 * Turns text or JSON into a SettingValue whose alternative matches the key's type, and turns
 * values back into text. Both readers apply the same limits, so a setting obeys one rule wherever
 * it comes from. Neither throws on a wrong value: the result is empty and *expected holds the
 * wording for the caller's message.
 */
#include "runtime/settings/setting_value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace wm::rt {
namespace {

const char* expectedFor(SettingType type) {
    switch (type) {
    case SettingType::String: return "a text";
    case SettingType::Int: return "a whole number from -2147483648 to 2147483647";
    case SettingType::Double: return "a number";
    case SettingType::Bool: return "true or false";
    }
    return "a value";
}

// Int settings fit an int, so get<int> can never fail on what a user wrote.
bool fitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

std::optional<SettingValue> settingFromText(SettingType type, std::string_view text, std::string* expected) {
    *expected = expectedFor(type);
    const char* end = text.data() + text.size();
    switch (type) {
    case SettingType::String:
        return SettingValue{std::string(text)};
    case SettingType::Int: {
        int64_t v = 0;
        // std::from_chars takes a minus sign but not a leading plus, so the plus is stepped over:
        // "+5" reads as 5.
        const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(begin, end, v);
        // The p != end test refuses trailing characters, as in "12px". "3000000000" parses as 64
        // bits and is then refused by fitsInt.
        if (ec != std::errc{} || p != end || text.empty() || !fitsInt(v)) return std::nullopt;
        return SettingValue{v};
    }
    case SettingType::Double: {
        double v = 0;
        const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(begin, end, v);
        // std::from_chars also reads "inf" and "nan"; the finite test turns them away.
        if (ec != std::errc{} || p != end || text.empty() || !std::isfinite(v)) return std::nullopt;
        return SettingValue{v};
    }
    case SettingType::Bool:
        if (text == "true" || text == "1") return SettingValue{true};
        if (text == "false" || text == "0") return SettingValue{false};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SettingValue> settingFromJson(SettingType type, const nlohmann::json& value, std::string* expected) {
    *expected = expectedFor(type);
    switch (type) {
    case SettingType::String:
        if (value.is_string()) return SettingValue{value.get<std::string>()};
        break;
    case SettingType::Int:
        // The unsigned test must come before get<int64_t>: 18446744073709551615 would otherwise
        // convert to -1 and pass fitsInt. A number written 1.0 is a float in JSON and is refused
        // here.
        if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) &&
            fitsInt(value.get<int64_t>()))
            return SettingValue{value.get<int64_t>()};
        break;
    case SettingType::Double:
        // is_number() covers integers too, so 40 is accepted for a Double key.
        if (value.is_number() && std::isfinite(value.get<double>())) return SettingValue{value.get<double>()};
        break;
    case SettingType::Bool:
        if (value.is_boolean()) return SettingValue{value.get<bool>()};
        break;
    }
    return std::nullopt;
}

std::string settingToText(const SettingValue& value) {
    struct Print {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            // The shortest text that reads back the same, plain where that is no longer (40, not
            // 4e+01).
            char buf[400];
            const double size = std::fabs(v);
            // Zero is named apart because it falls below the 1e-6 limit. So 0.5 prints in fixed
            // form, while 1e20 takes the general form and stays "1e+20".
            const bool plain = v == 0 || (size >= 1e-6 && size < 1e15);
            auto [end, ec] = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                                   : std::to_chars(buf, buf + sizeof buf, v);
            if (ec != std::errc()) return std::to_string(v);
            return std::string(buf, end);
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
    };
    return std::visit(Print{}, value);
}

}  // namespace wm::rt
