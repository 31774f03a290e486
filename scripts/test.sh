#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs the tests headless.
set -euo pipefail
# What the checks of the desktop files, the Debian package and the Windows resource run, and
# the reading back of the cutting template's PDF.
EXTRA_PACKAGES="${EXTRA_PACKAGES:-} desktop-file-utils appstream dpkg-dev file lintian xvfb xdotool
    poppler-utils binutils-mingw-w64-x86-64"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
