// Reading the parts of an address that downloads and the browser care about.
#pragma once

#include <string>
#include <string_view>

namespace wm::rt::url {

// Lower-case scheme before ':' ("http", "file"), or empty when the text has none.
std::string scheme(std::string_view address);

// Host part of scheme://host[:port]/..., empty when absent.
std::string host(std::string_view address);

// "%41" -> "A"; false on a broken escape.
bool percentDecode(std::string_view text, std::string* out);

// Local path of a file:// address (query and fragment dropped, escapes decoded), or empty with
// why set.
std::string filePath(std::string_view address, std::string* why);

bool hasControlBytes(std::string_view text);

}  // namespace wm::rt::url
