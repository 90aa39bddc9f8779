// A level as a whole, for its benchmark program: the walkthrough from the app's start to the
// congratulations and Home in virtual time, with its wall time and the process's peak memory
// (aims: 1 s and 64 MB); and the level package "QZ_<n>.json" loaded and bound to a new
// "GameMc<n>" as on a first opening (aim: 20 ms).
#pragma once

#include <string>

namespace wm::bench {

// Runs both benchmarks of level `level` with the joined walkthrough `script`, prints the summary
// against the aims and returns the program's exit code.
int runLevelBenchmarks(int level, const std::string& script, int argc, char** argv);

}  // namespace wm::bench
