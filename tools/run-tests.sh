#!/usr/bin/env bash
# Installs what is missing, builds the client, its tests and benchmarks in ./build, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    # Paths relative to the checkout, and a hash that leaves out the working directory (which a build with debug
    # information would otherwise add), let builds of other checkouts on this machine share the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${LAUNCHER[@]}" "$@"
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
# A test that fails once fails the run: there is no retry.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
