#!/usr/bin/env bash
# Many more fuzz runs than the suite makes. Usage: bench/fuzz.sh [BUILD] [FIRST] [COUNT]
# [platform] (default: the sanitizer build of ./do test asan, seeds 1000 .. 2999, the
# language inputs). FUZZ_JOBS, FUZZ_TIMEOUT and the rest as in tests/fuzz/fuzz_run.sh;
# a failure names its seed.
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-asan}
[ -x "$BUILD/KORVA871" ] || { echo "no KORVA871 in $BUILD (./do test asan builds it)" >&2; exit 2; }
cmake --build "$BUILD" --target fuzz_input >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec bash tests/fuzz/fuzz_run.sh "$BUILD" "$BUILD/tests/fuzz_input" "${2:-1000}" "${3:-2000}" "${4:-language}"
