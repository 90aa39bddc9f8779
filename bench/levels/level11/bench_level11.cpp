// Level 11 as a whole: its walkthrough in virtual time, and its package's load and bind.
#include "bench/levels/common/level_bench.h"

int main(int argc, char** argv) { return wm::bench::runLevelBenchmarks(11, LEVEL11_WALKTHROUGH_SCRIPT, argc, argv); }
