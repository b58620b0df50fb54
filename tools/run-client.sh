#!/usr/bin/env bash
# Installs what is missing, builds the client in ./build, starts the demo server on 127.0.0.1 with the demo
# users of tests/support/demo-users.txt, and starts the client against it. The client gets a settings store of
# its own under the build directory (never the user's real one), preset with the demo server's name and port, so
# that its logon dialog opens with them filled in. The demo server ends with the client.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-dependencies.sh

BUILD_DIR=${BUILD_DIR:-build}
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    # Paths relative to the checkout, and a hash that leaves out the working directory (which a build with debug
    # information would otherwise add), let builds of other checkouts on this machine share the cache.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DBRV_BUILD_TESTS=ON "${LAUNCHER[@]}"
cmake --build "$BUILD_DIR" -j "$(nproc)" --target BrolvaneClient brolvane-demo-server

CLIENT="$BUILD_DIR/product/client/component/BrolvaneClient"
SERVER="$BUILD_DIR/tests/support/brolvane-demo-server"
DEMO_DIR="$PWD/$BUILD_DIR/demo"
mkdir -p "$DEMO_DIR"

# The demo server picks a free port and names it on its first line; it stops when this process (the client,
# after the exec below) ends.
SERVER_LOG="$DEMO_DIR/demo-server.log"
: > "$SERVER_LOG"
"$SERVER" 0 tests/support/demo-users.txt > "$SERVER_LOG" 2>&1 &
SERVER_PID=$!
PORT=
for _ in $(seq 1 100); do
    PORT=$(sed -n 's/^brolvane-demo-server: listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$SERVER_LOG")
    [ -n "$PORT" ] && break
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
        cat "$SERVER_LOG" >&2
        echo "The demo server did not start." >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$PORT" ]; then
    echo "The demo server did not name its port in time." >&2
    kill "$SERVER_PID"
    exit 1
fi

# The client's own settings store: $XDG_CONFIG_HOME/<organization>/<application>.conf.
export XDG_CONFIG_HOME="$DEMO_DIR/config"
mkdir -p "$XDG_CONFIG_HOME/Brolvane"
SETTINGS="$XDG_CONFIG_HOME/Brolvane/BrolvaneClient.conf"
python3 - "$SETTINGS" "$PORT" <<'PYTHON'
import configparser, sys
path, port = sys.argv[1], sys.argv[2]
settings = configparser.RawConfigParser()
settings.optionxform = str
settings.read(path)
if not settings.has_section("NetworkSettings"):
    settings.add_section("NetworkSettings")
settings.set("NetworkSettings", "ServerName", "127.0.0.1")
settings.set("NetworkSettings", "ServerPort", port)
with open(path, "w") as file:
    settings.write(file, space_around_delimiters=False)
PYTHON

echo "Demo server on 127.0.0.1:$PORT (log: $SERVER_LOG). Log on as alice / correct horse battery, or as"
echo "bob / hunter2 is not a password with the code 123456."
exec "$CLIENT" "$@"
