#!/usr/bin/env bash
# Runs only bench_amf's side-by-side rounds against amfjs, a JavaScript AMF library, and prints
# the ratios. Usage: bench/runtime/amf/amfjs_compare.sh BUILD_DIR   (bench_amf must be built there)
set -euo pipefail
build="$(cd "${1:?usage: amfjs_compare.sh BUILD_DIR}" && pwd)"
exec "$build/bench/runtime/amf/bench_amf" --amfjs-only
