// What each of level 6's scene groups needs of the package.
#pragma once

#include "kit/manifest/need_groups.h"

namespace wm::levels::level06 {

std::span<const kit::SceneNeeds> roomSceneNeeds();
std::span<const kit::SceneNeeds> emptyViewNeeds();
std::span<const kit::SceneNeeds> viewNeeds1();
std::span<const kit::SceneNeeds> viewNeeds2();
std::span<const kit::SceneNeeds> viewNeeds3();
std::span<const kit::SceneNeeds> closeUpNeeds();

inline constexpr kit::SceneNeedsGroup kSceneNeedGroups[] = {roomSceneNeeds, emptyViewNeeds, viewNeeds1,
                                                            viewNeeds2,     viewNeeds3,     closeUpNeeds};

}  // namespace wm::levels::level06
