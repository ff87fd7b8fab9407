#!/usr/bin/env bash
# ./do run   : install what is missing, build, start KORVA871 on the built drive C:
# ./do test  : install what is missing, build, run every test (graphics under Xvfb)
# ./do bench : install what is missing, build, run the benchmarks
# ./do test asan : the same suite on a build with AddressSanitizer and
#                  UndefinedBehaviorSanitizer (in ./build-asan); any report fails
# KORVA871_WERROR=1 ./do test : the same with warnings as errors (the CI build)
set -euo pipefail
cd "$(dirname "$0")"
PKGS="build-essential cmake clang-format libgtest-dev liballegro4-dev xvfb xdotool x11-apps imagemagick tmux"
BENCH_PKGS="gforth pforth"

install() {
  local want="$PKGS"; [ "${1:-}" = bench ] && want="$want $BENCH_PKGS"
  local missing=""
  for p in $want; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
  if [ -n "$missing" ]; then
    local sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
  fi
}

# build [DIR [CMAKE-ARGS...]]: configure and build into DIR (default build).
build() {
  local dir=${1:-build}; shift || true
  local werror=OFF; [ "${KORVA871_WERROR:-0}" = 1 ] && werror=ON
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_WERROR=$werror "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

case "${1:-run}" in
  run)
    install; build
    shift || true
    exec ./build/KORVA871 "$@" ;;
  test)
    install
    dir=build
    if [ "${2:-}" = asan ]; then
      dir=build-asan
      build "$dir" -DKORVA_SANITIZE=ON
      # leaks of the graphics and X libraries are theirs: only errors count
      export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    else
      build
    fi
    if [ -z "${DISPLAY:-}" ]; then
      # the server picks a free display number and tells it once it takes clients (two
      # runs at once get two); -noreset: a reset when the last client leaves drops a
      # client connecting meanwhile
      dfile=$(mktemp)
      Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$dfile" >/dev/null 2>&1 &
      xvfb_pid=$!
      trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$dfile"' EXIT
      for _ in $(seq 1 300); do [ -s "$dfile" ] && break; sleep 0.1; done
      [ -s "$dfile" ] || { echo "Xvfb did not start" >&2; exit 1; }
      export DISPLAY=:$(head -n 1 "$dfile")
    fi
    cd "$dir" && ctest --output-on-failure -j"$(nproc)" --timeout 300 ;;
  bench)
    install bench; build
    bash bench/run.sh build ;;
  *) echo "usage: ./do run|test [asan]|bench" >&2; exit 2 ;;
esac
