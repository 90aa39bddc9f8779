// AMF 3 encode and decode of a level save object and of a ~1 MB nested value, and an atomic
// save of the level object. `bench_amf --dump-data=DIR` writes both streams for amfjs_compare.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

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
    for (int k = 1; k <= 34; ++k) {
        const int n = 20 + k;
        save.set("inven" + std::to_string(k),
                 k % 3 ? Value::array({true, true, n, "i" + std::to_string(n)}) : Value::array());
    }
    for (int i = 0; save.keys().size() < 250; ++i)
        save.set((i % 2 ? "card_taken" : "num_Corrected") + std::to_string(i), true);
    return save;
}

// Rooms of objects of items, with text, numbers, dates and byte blobs: about a megabyte.
Value nested() {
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
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["bytes"] = double(bytes);
}

void decodeBench(benchmark::State& state, const Value& v) {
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
    for (const auto& [name, v] : {std::pair{"level_save.amf", &saveValue()},
                                  std::pair{"nested_1mb.amf", &nestedValue()}}) {
        auto bytes = amf::encode(*v);
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        if (!out) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--dump-data=", 12) == 0) return dumpData(argv[i] + 12) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
