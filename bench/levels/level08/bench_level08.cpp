// Level 8 as a whole: its walkthrough in virtual time, and its package's load and bind.
#include "bench/levels/common/level_bench.h"

int main(int argc, char** argv) { return wm::bench::runLevelBenchmarks(8, LEVEL8_WALKTHROUGH_SCRIPT, argc, argv); }
