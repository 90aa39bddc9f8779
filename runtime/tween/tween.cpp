#include "runtime/tween/tween.h"
