// State that level 2's views b keep for the run of one level class object.
#pragma once

namespace wm::levels::level02 {

struct ViewsB {};

}  // namespace wm::levels::level02
