#!/usr/bin/env bash
# Fails when a tracked C++ source is not in the style of .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 clang-format --dry-run -Werror
echo "format: every source is formatted"
