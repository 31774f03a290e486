#!/usr/bin/env bash
# Runs a Windows program under Debian's wine64 in the project's own wine prefix: CMake's emulator
# for the Windows tests, and windows.sh's way to start the installer and the program.
# Wine hands Qt's QT_* variables on to the program only as WINEQT_*, so they are copied; Qt Test
# would log to the debugger, and the offscreen platform finds no fonts of its own, unless told.
# A program that hangs (a missing platform shows a message box and waits) is ended after
# WINE_TIMEOUT seconds.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-$HOME/.cache/discone/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to download Mono or Gecko when the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
export WINEQT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export WINEQT_FORCE_STDERR_LOGGING=1
# The faces the Linux build draws with, which have Arial's metrics.
export WINEQT_QPA_FONTDIR=${QT_QPA_FONTDIR:-'Z:\usr\share\fonts\truetype\liberation'}
exec timeout --kill-after=10 "${WINE_TIMEOUT:-300}" /usr/lib/wine/wine64 "$@"
