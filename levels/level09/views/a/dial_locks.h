// The two four-dial locks of "zoom3" and "zoom12", as the clue words of the art read them: their
// rows stand in tables/dial_locks.cpp.
#pragma once

#include "levels/level09/tables/dial_locks.h"
