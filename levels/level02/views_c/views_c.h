// State that level 2's views c keep for the run of one level class object.
#pragma once

namespace wm::levels::level02 {

struct ViewsC {};

}  // namespace wm::levels::level02
