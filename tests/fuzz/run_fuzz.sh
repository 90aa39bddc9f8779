#!/usr/bin/env bash
# Runs the AMF 3 decoder fuzzer for a bounded time, as a ctest test.
#   run_fuzz.sh run BINARY WORKDIR [SECONDS]            binary built by CMake (WM_BUILD_FUZZ=ON, clang)
#   run_fuzz.sh build CLANGXX SOURCE_DIR WORKDIR [SECONDS]  compiles it here first (GCC builds)
# Exits 77 (skipped) when this machine's clang cannot build libFuzzer programs at all.
set -euo pipefail

mode="$1"; shift
if [ "$mode" = build ]; then
  cxx="$1"; src="$2"; work="$3"; seconds="${4:-20}"
  mkdir -p "$work/obj"
  flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src")
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    > "$work/probe.cpp"
  if ! "$cxx" "${flags[@]}" "$work/probe.cpp" -o "$work/probe" 2>"$work/probe.log"; then
    echo "skipped: $cxx cannot build libFuzzer programs here (see $work/probe.log)"
    exit 77
  fi
  # The decoder's own sources, compiled side by side.
  pids=()
  objs=()
  for f in "$src"/runtime/amf/*.cpp "$src"/tests/fuzz/amf_decode_fuzz.cpp; do
    o="$work/obj/$(basename "$f" .cpp).o"
    objs+=("$o")
    "$cxx" "${flags[@]}" -c "$f" -o "$o" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p"; done
  binary="$work/amf_decode_fuzz"
  "$cxx" "${flags[@]}" "${objs[@]}" -o "$binary"
else
  binary="$1"; work="$2"; seconds="${3:-20}"
fi

# Seeds: a few well-formed streams, one per family of types.
seeds="$work/seeds"
corpus="$work/corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
seed() { printf "$2" > "$seeds/$1"; }
seed save '\x0a\x0b\x01\x0bsaved\x06\x00\x13labelname\x06\x0bmain1\x13timeCount\x04\x81\x00\x0dinven1\x09\x09\x01\x03\x03\x04\x18\x06\x07i24\x01'
seed typed '\x09\x05\x01\x0a\x23\x03P\x03x\x03y\x04\x01\x06\x05hi\x0a\x01\x04\x02\x06\x0a'
seed numbers '\x09\x0b\x01\x04\xff\xff\xff\xff\x04\xbf\xff\xff\xff\x05\x3f\xf0\x00\x00\x00\x00\x00\x00\x08\x01\x42\x6d\x1a\x94\xa2\x00\x00\x00\x00'
seed blobs '\x09\x07\x01\x0c\x07\x01\x02\x03\x0b\x09<a/>\x07\x09<b/>'
seed vectors '\x09\x09\x01\x0d\x05\x00\x00\x00\x00\x01\xff\xff\xff\xff\x0e\x03\x01\xff\xff\xff\xff\x0f\x03\x00\x3f\xf8\x00\x00\x00\x00\x00\x00\x10\x05\x00\x07Foo\x01\x06\x03x'
seed dictionary '\x11\x05\x01\x06\x03k\x04\x01\x0a\x0b\x01\x01\x03'
seed refs '\x09\x07\x03k\x06\x03v\x01\x0a\x0b\x01\x01\x0a\x04\x09\x00'

echo "fuzzing the AMF 3 decoder for ${seconds}s"
if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
     -print_final_stats=1 -artifact_prefix="$work/" "$corpus" "$seeds"; then
  echo "the fuzzer found a fault; the input is saved in $work (crash-*, leak-*, timeout-* or oom-*)"
  exit 1
fi
