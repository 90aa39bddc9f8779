// Log lines never show the user-info part of an address ("http://user:secret@host/" is logged as
// "http://***@host/"): a storage address may carry credentials.
#pragma once

#include <string>
#include <string_view>

namespace wm::shell {

std::string maskUserInfo(std::string_view line);

}  // namespace wm::shell
