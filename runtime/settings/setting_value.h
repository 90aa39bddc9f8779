// Reading one setting's value, from command-line text or from JSON, by the key's type.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/settings/settings.h"

namespace wm::rt {

// The value, or nullopt with *expected naming what the type wants ("an integer").
std::optional<SettingValue> settingFromText(SettingType type, std::string_view text, std::string* expected);
std::optional<SettingValue> settingFromJson(SettingType type, const nlohmann::json& value, std::string* expected);

std::string settingToText(const SettingValue& value);

}  // namespace wm::rt
