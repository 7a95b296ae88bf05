#!/usr/bin/env bash
# Sets up, builds and starts Trivenko.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIV_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/trivenko "$@"
