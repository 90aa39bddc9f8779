#include "runtime/loop/main_loop.h"
