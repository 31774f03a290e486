#!/usr/bin/env bash
# Renders the photograph shown in the photo window (scene/discone.pov) and
# encodes it as photo/discone.jpg (800 x 600, baseline JPEG, 4:2:0).
#
# Usage: photo/render.sh [extra povray options]
# Needs the Debian packages povray, povray-includes and libjpeg-turbo-progs.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scene_dir="$here/scene"
out="$here/discone.jpg"

missing=()
command -v povray >/dev/null 2>&1 || missing+=(povray povray-includes)
command -v cjpeg >/dev/null 2>&1 || missing+=(libjpeg-turbo-progs)
if ((${#missing[@]})); then
    echo "render.sh: missing tools; install them with:" >&2
    echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

tmp="$(mktemp -d /tmp/discone-render.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT

# +R2 keeps the anti-aliasing light: the focal blur already samples every
# pixel several times. povray only reads and writes files in permitted places,
# so run it in the scene directory and let it write into the temporary one.
start=$SECONDS
(cd "$scene_dir" && povray +W800 +H600 +A0.3 +R2 +Q9 +FP -D -V \
    +I"discone.pov" +O"$tmp/render.ppm" "$@")
echo "render.sh: rendered in $((SECONDS - start)) s"

cjpeg -quality 90 -optimize -outfile "$tmp/discone.jpg" "$tmp/render.ppm"
mv "$tmp/discone.jpg" "$out"
echo "render.sh: wrote $out"
