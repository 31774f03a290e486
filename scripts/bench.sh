#!/usr/bin/env bash
# Builds the program (installing what is missing) and runs its benchmark, which prints what the
# program costs against a bare Qt window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build_dir/bench/discone_bench"
