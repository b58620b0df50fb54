#!/usr/bin/env bash
# Installs every Debian 12 package the client, its tests and its benchmarks need. Run it as root or with sudo;
# it is idempotent and prints nothing when everything is already there.
set -euo pipefail

PACKAGES=(
    # toolchain
    build-essential cmake pkg-config ccache python3 lld
    # Qt 6: widgets, print support, SVG, the state machine, translations
    qt6-base-dev qt6-svg-dev qt6-scxml-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
    # Boost: date_time (with local_time), regex, and the header-only parts (format, algorithm, asio, tokenizer)
    libboost-dev libboost-date-time-dev libboost-regex-dev
    # sockets, CDR, log, singletons
    libace-dev
    # wire schema
    libprotobuf-dev protobuf-compiler
    # cryptography
    libssl-dev
    # spelling, with the English dictionary that the client bundles
    libhunspell-dev hunspell-en-us
    # the time-zone table is generated from the system zoneinfo
    tzdata
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # checking PDF exports, screenshots under a virtual display
    poppler-utils xvfb xauth
    # timing the start-up to the first painted window (tools/time-start-up.sh)
    libxdamage-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
# The icon set of the editor's icon picker comes from the npm registry; some machines carry npm inside their
# nodejs package, so Debian's npm is only asked for when no npm is on the PATH.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if [ ${#missing[@]} -ne 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        SUDO="sudo"
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The icon set itself goes once into the user's cache, outside the source tree (the build looks for it there and
# fetches it too when it is missing).
bash "$(dirname "$0")/fetch-icon-set.sh" >/dev/null
