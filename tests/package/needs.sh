#!/bin/sh
# Runs a check only where the programs it needs are installed; where one is missing, says which
# and exits with the status that CTest counts as a skip.
# Usage: needs.sh PROGRAM[:PACKAGE]... -- COMMAND [ARGUMENT...]
missing=""
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    program=${1%%:*}
    package=${1#*:}
    if ! command -v "$program" >/dev/null 2>&1; then
        missing="$missing $program (Debian package $package)"
    fi
    shift
done
shift
if [ -n "$missing" ]; then
    echo "Skipped, not installed:$missing"
    exit 77
fi
exec "$@"
