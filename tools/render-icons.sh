#!/usr/bin/env bash
# Renders the client bundle's PNG icons (resources/icons/) and the logon picture (resources/images/login.jpg)
# from the Adwaita symbolic icon set after resources/icons/icons.map. Run it after changing that table:
#     bash tools/render-icons.sh
# It needs the Debian packages adwaita-icon-theme, qt6-base-dev and qt6-svg-dev; the build itself does not,
# since the rendered files are committed.
set -euo pipefail
cd "$(dirname "$0")/.."

THEME=${ADWAITA_ROOT:-/usr/share/icons/Adwaita}
if [ ! -d "$THEME/scalable" ]; then
    echo "The Adwaita icon set is missing: apt-get install adwaita-icon-theme" >&2
    exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

g++ -std=c++20 -fPIC -O1 -o "$WORK/rendericons" tools/rendericons/rendericons.cpp \
    $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
rm -rf resources/icons/32x32 resources/icons/256x256
QT_QPA_PLATFORM=offscreen "$WORK/rendericons" "$THEME" resources/icons/icons.map resources/icons
cp /usr/share/doc/adwaita-icon-theme/copyright resources/icons/COPYING.adwaita
