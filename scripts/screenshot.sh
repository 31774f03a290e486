#!/usr/bin/env bash
# Builds the program (installing what is missing) and renders the main window after a
# calculation, headless, into docs/screenshot-it.png and docs/screenshot-en.png, and the
# template window into docs/template-it.png and docs/template-en.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
mkdir -p "$root/docs"
for language in it en; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 \
        "$build_dir/tools/discone_screenshot" "$language" "$root/docs/screenshot-$language.png"
    echo "$root/docs/screenshot-$language.png"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 \
        "$build_dir/tools/discone_template_screenshot" "$language" "$root/docs/template-$language.png"
    echo "$root/docs/template-$language.png"
done
