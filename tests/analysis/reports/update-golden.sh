#!/usr/bin/env bash
# Rewrites the golden files of the report tests from the current code, after a deliberate
# change of a report's text. Review the diff before committing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
cmake --build "$build" --target analysis_reports_tests
cd "$build"
VEZA_UPDATE_GOLDEN=1 VEZA_SOURCE_DIR="$root" VEZA_BIN_DIR="$build/bin" \
  "$build/tests-bin/analysis_reports_tests"
git -C "$root" status --short tests/analysis/reports/golden
