// What the close views "zoom1" to "zoom33" need of level 1's package.
#pragma once

#include <span>
#include <string_view>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

// One entry per view and clip; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> closeViewNeeds1();
std::span<const char* const> closeViewSounds1();

// The needs of one of these views' stateful clips with its children ("fmain2_drain", ...), for
// a room view that shows a copy of it. Empty for a clip that is not one of them.
std::span<const kit::ClipNeed> closeViewClipNeeds1(std::string_view clip);

}  // namespace wm::levels::level01
