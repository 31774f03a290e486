#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it; the tests and the benchmark are
# left to test.sh, so a first start is quick.
set -euo pipefail
BUILD_TARGET=discone
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/app/discone" "$@"
