#!/usr/bin/env bash
# Times amfjs, a JavaScript AMF library, on the same streams as bench_amf and prints the ratio.
# Usage: bench/runtime/amf/amfjs_compare.sh BUILD_DIR     (bench_amf must be built there)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: amfjs_compare.sh BUILD_DIR}" && pwd)"
bin="$build/bench/runtime/amf/bench_amf"
prefix="$build/amfjs"  # shared with the interop test

if [ ! -f "$prefix/node_modules/amfjs/package.json" ]; then
  if ! timeout 150 npm install --prefix "$prefix" --no-audit --no-fund --no-save \
       --fetch-retries=1 amfjs@1.3.1 >/dev/null 2>&1; then
    echo "skipped: amfjs not installable"
    exit 0
  fi
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bin" --dump-data="$work"
"$bin" --benchmark_filter='Encode|Decode' --benchmark_format=json > "$work/ours.json"
node "$here/amfjs_compare.js" "$prefix" "$work"
