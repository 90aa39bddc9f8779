#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, as a ctest test.
#   run_fuzz.sh NAME WORKDIR SECONDS run BINARY                  binary built by CMake (WM_BUILD_FUZZ=ON, clang)
#   run_fuzz.sh NAME WORKDIR SECONDS build CLANGXX SOURCE_DIR ITEM...   compiles it here first (GCC builds)
# ITEM: a source file to compile (relative to SOURCE_DIR) or a linker flag (-lname). Objects are
# kept in WORKDIR and rebuilt only when their source or a header they include changes.
# Seeds come from seeds/NAME/ beside this script, the dictionary from seeds/NAME.dict if there is one;
# the corpus in WORKDIR grows from run to run. Exits 77 (skipped) when this machine's clang cannot
# build libFuzzer programs at all.
set -euo pipefail

name="$1"; work="$2"; seconds="$3"; mode="$4"; shift 4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$work"

# True when the object is missing or older than anything its dependency file lists.
stale() {
  local o="$1" d="$1.d" dep
  [ -f "$o" ] && [ -f "$d" ] || return 0
  for dep in $(sed -e '1s/^[^:]*://' -e 's/\\$//' "$d"); do
    [ "$dep" -nt "$o" ] && return 0
  done
  return 1
}

if [ "$mode" = build ]; then
  cxx="$1"; src="$2"; shift 2
  flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src")
  # Flags or compiler changed: nothing built before can be kept.
  stamp="$cxx ${flags[*]}"
  if [ "$(cat "$work/flags" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$work/obj" "$work/probe"
    printf '%s' "$stamp" > "$work/flags"
  fi
  mkdir -p "$work/obj"
  if [ ! -x "$work/probe" ]; then
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
      > "$work/probe.cpp"
    if ! "$cxx" "${flags[@]}" "$work/probe.cpp" -o "$work/probe" 2>"$work/probe.log"; then
      echo "skipped: $cxx cannot build libFuzzer programs here (see $work/probe.log)"
      exit 77
    fi
  fi
  objs=(); libs=(); pids=(); rebuilt=0
  for item in "$@"; do
    if [ "${item#-}" != "$item" ]; then libs+=("$item"); continue; fi
    o="$work/obj/$(printf '%s' "${item%.cpp}" | tr / _).o"
    objs+=("$o")
    if stale "$o"; then
      "$cxx" "${flags[@]}" -MMD -MF "$o.d" -c "$src/$item" -o "$o" &
      pids+=($!)
      rebuilt=1
    fi
  done
  failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  [ "$failed" = 0 ] || { echo "the $name fuzzer did not compile"; exit 1; }
  binary="$work/$name"
  linked="${objs[*]} ${libs[*]}"
  if [ "$rebuilt" = 1 ] || [ ! -x "$binary" ] || [ "$(cat "$work/linked" 2>/dev/null)" != "$linked" ]; then
    "$cxx" "${flags[@]}" "${objs[@]}" "${libs[@]}" -o "$binary"
    printf '%s' "$linked" > "$work/linked"
  fi
else
  binary="$1"
fi

seeds="$here/seeds/$name"
corpus="$work/corpus"
mkdir -p "$corpus"
# A fixed seed in CI, so a run there repeats what it did before and a red build means a change
# broke something; elsewhere each run explores anew (WM_FUZZ_SEED sets one by hand).
seed="${WM_FUZZ_SEED:-}"
[ -z "$seed" ] && [ "${CI:-}" = "true" ] && seed=1
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
         -print_final_stats=1 -artifact_prefix="$work/")
[ -n "$seed" ] && options+=(-seed="$seed")
[ -f "$here/seeds/$name.dict" ] && options+=(-dict="$here/seeds/$name.dict")

echo "fuzzing $name for ${seconds}s"
if ! "$binary" "${options[@]}" "$corpus" "$seeds"; then
  echo "the fuzzer found a fault; the input is saved in $work (crash-*, leak-*, timeout-* or oom-*)"
  exit 1
fi
