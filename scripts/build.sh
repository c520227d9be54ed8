#!/usr/bin/env bash
# Configures and builds into build/ with g++ and Ninja: every target, or the targets named
# after the options (build.sh --target trabex).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)" "$@"
