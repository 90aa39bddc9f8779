// The play clock's text: minutes and seconds, each at least two digits ("00:59", "100:00").
#pragma once

#include <string>

namespace wm::kit {

std::string twoDigits(int n);
std::string clockText(int seconds);

}  // namespace wm::kit
