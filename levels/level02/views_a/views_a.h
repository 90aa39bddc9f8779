// State that level 2's views a keep for the run of one level class object.
#pragma once

namespace wm::levels::level02 {

struct ViewsA {};

}  // namespace wm::levels::level02
