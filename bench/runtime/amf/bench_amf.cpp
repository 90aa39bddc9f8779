// AMF 3 encode and decode of a level save object and of a ~1 MB nested value, and an atomic
// save of the level object. Afterwards, when node is on the machine, the same four jobs side by
// side with amfjs (a JavaScript AMF library, fetched with npm into the build tree once): ours and
// theirs in turn over several rounds, so a busy machine slows both alike, and the ratio of each.
// `--amfjs-only` runs just those rounds; `--no-amfjs` or a --benchmark_filter leaves them out;
// `--dump-data=DIR` writes both streams.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <vector>

#include "runtime/amf/codec.h"
#include "runtime/files/private_folder.h"
#include "runtime/files/save_file.h"

namespace {

using wm::rt::amf::Value;
namespace amf = wm::rt::amf;
namespace fs = std::filesystem;

// A late-game level save: resume point, clock, 34 slots and the rest progress flags.
Value levelSave() {
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("labelname", "zoom41");
    save.set("timeCount", 2710);
    // Slot 1 holds [true, true, 21, "i21"]. Every third slot is an empty array, 11 of the 34, so
    // both shapes are encoded.
    for (int k = 1; k <= 34; ++k) {
        const int n = 20 + k;
        save.set("inven" + std::to_string(k),
                 k % 3 ? Value::array({true, true, n, "i" + std::to_string(n)}) : Value::array());
    }
    // The three fields and 34 slots make 37 keys, so i runs from 0 to 212 and adds 213 flags. The
    // number in the name keeps each key new; a repeated key would not raise the count, and the
    // loop relies on the count to end.
    for (int i = 0; save.keys().size() < 250; ++i)
        save.set((i % 2 ? "card_taken" : "num_Corrected") + std::to_string(i), true);
    return save;
}

// Rooms of objects of items, with text, numbers, dates and byte blobs: about a megabyte.
Value nested() {
    // 120 rooms of 60 items make 7200 items, whose blobs alone are 345,600 bytes. AMF 3 writes a
    // repeated string as a reference to its first use, so the numbered ids and notes, which differ
    // from item to item, are what keeps the stream large.
    Value rooms = Value::array();
    for (int r = 0; r < 120; ++r) {
        Value room = Value::object();
        room.set("label", "main" + std::to_string(r));
        room.set("visited", r % 2 == 0);
        Value items = Value::array();
        for (int i = 0; i < 60; ++i) {
            Value item = Value::object();
            item.set("id", "i" + std::to_string(r * 60 + i));
            item.set("x", i * 12.5);
            item.set("y", r * 7 + i);
            item.set("note", "an item of room " + std::to_string(r) + ", number " + std::to_string(i));
            item.set("path", Value::array({i, i + 1, i + 2, Value::array({"a", "b"})}));
            item.set("blob", Value::byteArray(std::vector<uint8_t>(48, uint8_t(i))));
            items.push(item);
        }
        room.set("items", items);
        room.set("when", Value::date(1.7e12 + r));
        rooms.push(room);
    }
    return rooms;
}

// Built on first use and kept, so the benchmarks, the dump and the comparison all work on the same
// value and none of them times its construction.
const Value& saveValue() {
    static const Value v = levelSave();
    return v;
}
const Value& nestedValue() {
    static const Value v = nested();
    return v;
}

void encodeBench(benchmark::State& state, const Value& v) {
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = amf::encode(v);
        bytes = out->size();
        // Keeps the compiler from dropping an encode whose result nobody reads.
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["bytes"] = double(bytes);
}

void decodeBench(benchmark::State& state, const Value& v) {
    // Encoded once outside the loop, so only decoding is timed.
    const std::vector<uint8_t> in = *amf::encode(v);
    for (auto _ : state) {
        auto out = amf::decode(in);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * in.size()));
}

void BM_EncodeLevelSave(benchmark::State& s) { encodeBench(s, saveValue()); }
void BM_DecodeLevelSave(benchmark::State& s) { decodeBench(s, saveValue()); }
void BM_EncodeNested1MB(benchmark::State& s) { encodeBench(s, nestedValue()); }
void BM_DecodeNested1MB(benchmark::State& s) { decodeBench(s, nestedValue()); }

// Includes the fsync of file and folder: what a pause costs the player.
void BM_AtomicSaveLevel(benchmark::State& state) {
    // A folder of this process alone; each iteration writes the same file in it again, and the
    // whole folder goes afterwards.
    const fs::path dir = fs::temp_directory_path() / ("wm-bench-amf-" + std::to_string(::getpid()));
    wm::rt::files::PrivateFolder folder(dir);
    wm::rt::files::SaveFile file(folder, "QZ_pref1.conf");
    for (auto _ : state)
        if (!file.write(saveValue())) state.SkipWithError("write failed");
    fs::remove_all(dir);
}

BENCHMARK(BM_EncodeLevelSave);
BENCHMARK(BM_DecodeLevelSave);
BENCHMARK(BM_EncodeNested1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeNested1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicSaveLevel)->Unit(benchmark::kMicrosecond);

bool dumpData(const fs::path& dir) {
    fs::create_directories(dir);
    // The pairs carry pointers, so the large values are not copied for the loop. compareWithAmfjs
    // opens the files under these same names, so a name changed here has to change there too.
    for (const auto& [name, v] : {std::pair{"level_save.amf", &saveValue()},
                                  std::pair{"nested_1mb.amf", &nestedValue()}}) {
        auto bytes = amf::encode(*v);
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        if (!out) return false;
    }
    return true;
}

// ---- side by side with amfjs ----

std::string quoted(const std::string& s) {
    // Makes one shell word of any text. Nothing is special inside single quotes except the quote
    // itself, which closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// CMake leaves a value ending in NOTFOUND when its search for a program fails; an empty one counts
// as missing too.
bool found(const char* tool) { return *tool && std::string(tool).find("NOTFOUND") == std::string::npos; }

// amfjs under the build tree (installed there on first use, as the interop test does).
bool amfjsReady(std::string& why) {
    if (!found(WM_NODE)) {
        why = "node not found";
        return false;
    }
    const fs::path dir = WM_AMFJS_DIR;
    const fs::path marker = dir / "node_modules" / "amfjs" / "package.json";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The lock lets one process install while others wait at flock. O_CLOEXEC keeps npm from
    // inheriting the descriptor, which would hold the lock for as long as a child of npm lived. If
    // the lock file cannot be opened, the work goes on without it.
    int lock = ::open((dir / ".install-lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    // Looked up after the lock is held, so a process that waited finds the finished install and
    // does not repeat it.
    if (!fs::exists(marker) && found(WM_NPM)) {
        const std::string cmd = "timeout 150 " + quoted(WM_NPM) + " install --prefix " +
                                quoted(dir.string()) +
                                " --no-audit --no-fund --no-save --fetch-retries=1 amfjs@1.3.1 > " +
                                quoted((dir / "install.log").string()) + " 2>&1";
        // The exit status is not used: the marker file, tested again below, decides whether the
        // install worked. The timeout keeps a dead network from holding up the program.
        std::system(cmd.c_str());
    }
    if (lock >= 0) ::close(lock);
    if (!fs::exists(marker)) {
        why = "amfjs not installable (see " + (dir / "install.log").string() + ")";
        return false;
    }
    return true;
}

// Nanoseconds per call of fn, over at least `ms` after as long again to warm caches up.
template <class Fn>
double oursNs(Fn fn, int ms) {
    using clock = std::chrono::steady_clock;
    const auto span = std::chrono::milliseconds(ms);
    // The warm-up calls fn for the same span but leaves the calls uncounted.
    for (auto start = clock::now(); clock::now() - start < span;) fn();
    long n = 0;
    const auto start = clock::now();
    auto elapsed = clock::duration::zero();
    // The clock is read after each call, so the last one may overrun the span, and its whole time
    // is counted: with 30 ms a call and 200 ms asked, 7 calls take 210 ms, which gives 30 ms each.
    // elapsed starts at zero, so for a positive span n is at least 1.
    while (elapsed < span) {
        fn();
        ++n;
        elapsed = clock::now() - start;
    }
    return std::chrono::duration<double, std::nano>(elapsed).count() / double(n);
}

// amfjs's nanoseconds per call, timed by amfjs_compare.js; negative when node failed.
double theirsNs(const fs::path& file, const char* op, int ms) {
    // op goes in unquoted, as it is one of the literals "decode" and "encode". Error output is
    // discarded, so the first line read can only be the script's standard output.
    const std::string cmd = "timeout 120 " + quoted(WM_NODE) + " " + quoted(WM_AMFJS_TIMER) + " " +
                            quoted(WM_AMFJS_DIR) + " " + quoted(file.string()) + " " + op + " " +
                            std::to_string(ms) + " 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char line[64] = {};
    const bool got = std::fgets(line, sizeof line, p) != nullptr;
    // pclose waits for the command to end. A number counts only with a zero exit status, so a run
    // that printed something and then failed or timed out gives -1.
    const int status = ::pclose(p);
    return got && status == 0 ? std::atof(line) : -1;
}

// Takes a copy to sort, so the caller's list stays in the order of the rounds. The list must not
// be empty. An even count averages the middle two: {3, 1, 2, 10} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int compareWithAmfjs(int rounds) {
    std::string why;
    // A machine without node or amfjs is no failure and returns 0; data that cannot be written
    // returns 1.
    if (!amfjsReady(why)) {
        std::cout << "amfjs comparison skipped: " << why << "\n";
        return 0;
    }
    const fs::path dir = fs::temp_directory_path() / ("wm-bench-amfjs-" + std::to_string(::getpid()));
    if (!dumpData(dir)) {
        std::cout << "amfjs comparison skipped: cannot write " << dir << "\n";
        return 1;
    }
    // The decode jobs capture these two streams by reference, so they must outlive the jobs list.
    const std::vector<uint8_t> save = *amf::encode(saveValue());
    const std::vector<uint8_t> nested = *amf::encode(nestedValue());
    struct Job {
        const char* name;
        const char* op;
        fs::path file;
        std::function<void()> ours;
        // Nanoseconds per call, added round by round.
        std::vector<double> us, them;
    };
    std::vector<Job> jobs;
    jobs.push_back({"LevelSave", "decode", dir / "level_save.amf",
                    [&] { benchmark::DoNotOptimize(amf::decode(save)); }, {}, {}});
    jobs.push_back({"LevelSave", "encode", dir / "level_save.amf",
                    [&] { benchmark::DoNotOptimize(amf::encode(saveValue())); }, {}, {}});
    jobs.push_back({"Nested1MB", "decode", dir / "nested_1mb.amf",
                    [&] { benchmark::DoNotOptimize(amf::decode(nested)); }, {}, {}});
    jobs.push_back({"Nested1MB", "encode", dir / "nested_1mb.amf",
                    [&] { benchmark::DoNotOptimize(amf::encode(nestedValue())); }, {}, {}});

    std::cout << "\nSide by side with amfjs 1.3.1 (node " << WM_NODE << "), " << rounds
              << " rounds, ours then theirs for each job:\n";
    int failed = 0;
    for (int r = 0; r < rounds; ++r)
        for (Job& j : jobs) {
            j.us.push_back(oursNs(j.ours, 200));
            const double t = theirsNs(j.file, j.op, 200);
            if (t < 0) {
                ++failed;
                continue;
            }
            j.them.push_back(t);
        }
    // Only now, since every run of theirs is given one of these files.
    fs::remove_all(dir);
    if (failed) std::cout << "(" << failed << " amfjs runs failed and are left out)\n";

    std::printf("%-10s %-7s %12s %12s %10s %18s\n", "data", "op", "ours (us)", "amfjs (us)",
                "amfjs/ours", "rounds' ratios");
    for (const Job& j : jobs) {
        // A job with no successful amfjs run is left out of the table, as median and the ratios
        // need at least one value.
        if (j.them.empty()) continue;
        std::vector<double> ratios;
        for (size_t i = 0; i < j.them.size() && i < j.us.size(); ++i)
            ratios.push_back(j.them[i] / j.us[i]);
        const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
        // Nanoseconds are divided by 1e3 for microseconds. The amfjs/ours column is the ratio of
        // the two medians, not the median of the rounds' ratios: 500 us against 50 us shows 10.0,
        // and a figure above 1 means ours took less time.
        std::printf("%-10s %-7s %12.2f %12.1f %10.1f %8.1f .. %-7.1f\n", j.name, j.op,
                    median(j.us) / 1e3, median(j.them) / 1e3, median(j.them) / median(j.us),
                    *lo, *hi);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool amfjs = true, onlyAmfjs = false;
    std::vector<char*> rest;
    // Starts at 0 so that the program's name stays first in rest, where Initialize expects it.
    // This program's own flags are held back, because the library would report them as
    // unrecognised.
    for (int i = 0; i < argc; ++i) {
        // The prefix is 12 characters long and the folder follows it. The dump returns at once, so
        // arguments after it are not looked at and no benchmark runs.
        if (std::strncmp(argv[i], "--dump-data=", 12) == 0) return dumpData(argv[i] + 12) ? 0 : 1;
        if (std::strcmp(argv[i], "--no-amfjs") == 0)
            amfjs = false;
        else if (std::strcmp(argv[i], "--amfjs-only") == 0)
            onlyAmfjs = true;
        else
            rest.push_back(argv[i]);
        // Tested for each argument apart from the chain above: the filter also stays in rest, so
        // the library still gets it.
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0) amfjs = false;
    }
    // Comes before the amfjs flag is looked at, so --amfjs-only wins over --no-amfjs and over a
    // filter.
    if (onlyAmfjs) return compareWithAmfjs(5);
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // After a full run the exit code is that of the comparison, or 0 when it was left out.
    return amfjs ? compareWithAmfjs(5) : 0;
}
