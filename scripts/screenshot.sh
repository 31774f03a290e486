#!/usr/bin/env bash
# Builds the program (installing what is missing) and renders the main window after a
# calculation, headless, into docs/screenshot-it.png and docs/screenshot-en.png, the template
# window into docs/template-it.png and -en.png, and the working band window after the 433 MHz
# sweep through nec2c into docs/simulation-it.png and -en.png.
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
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 \
        "$build_dir/tools/discone_simulation_screenshot" "$language" "$root/docs/simulation-$language.png"
    echo "$root/docs/simulation-$language.png"
done
