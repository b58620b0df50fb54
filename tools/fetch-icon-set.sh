#!/usr/bin/env bash
# Fetches the SVG icon set of the editor's icon picker (the npm package material-design-icons 3.0.1, Apache-2.0)
# once into a cache outside the source tree; the build arranges its svg/production files into the `content`
# resource bundle. Run: bash tools/fetch-icon-set.sh   (prints the cache directory; safe to run again)
# The cache is ${BRV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brolvane}/material-design-icons-3.0.1.
set -euo pipefail

PACKAGE=material-design-icons
VERSION=3.0.1
CACHE_ROOT=${BRV_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/brolvane}
TARGET="$CACHE_ROOT/$PACKAGE-$VERSION"

if [ -f "$TARGET/.complete" ]; then
    echo "$TARGET"
    exit 0
fi

if ! command -v npm >/dev/null 2>&1; then
    echo "fetch-icon-set: npm is needed to fetch $PACKAGE $VERSION (run tools/install-dependencies.sh)" >&2
    exit 1
fi

mkdir -p "$CACHE_ROOT"
WORK=$(mktemp -d "$CACHE_ROOT/.fetch.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# npm checks the tarball against the registry's integrity hash while packing it.
(cd "$WORK" && npm pack --silent "$PACKAGE@$VERSION" >/dev/null)
TARBALL=$(ls "$WORK"/*.tgz)
mkdir -p "$WORK/extract"
# Only the licence and the production SVGs are kept; the package's PNGs and fonts are not needed.
tar -xzf "$TARBALL" -C "$WORK/extract" --wildcards 'package/LICENSE' 'package/*/svg/production/*.svg'

rm -rf "$TARGET"
mv "$WORK/extract/package" "$TARGET"
touch "$TARGET/.complete"
echo "$TARGET"
