#!/usr/bin/env bash
# Installs what is missing, builds the client in ./build and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh

BUILD_DIR=${BUILD_DIR:-build}
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    # Paths relative to the checkout let builds of other checkouts on this machine share the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${LAUNCHER[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)"

CLIENT="$BUILD_DIR/product/client/component/BrolvaneClient"
if [ -x "$CLIENT" ]; then
    exec "$CLIENT" "$@"
fi
echo "The libraries are built; the client program itself is not part of this build yet."
