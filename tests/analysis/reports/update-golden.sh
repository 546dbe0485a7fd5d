#!/usr/bin/env bash
# Rewrites the golden files of the report and engine-input tests from the current code, after a
# deliberate change of a report's or an input file's text. Review the diff before committing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
tests=(analysis_reports_tests analysis_fea_tests analysis_review_tests)
cmake --build "$build" --target "${tests[@]}"
cd "$build"
for t in "${tests[@]}"; do
  VEZA_UPDATE_GOLDEN=1 VEZA_SOURCE_DIR="$root" VEZA_BIN_DIR="$build/bin" "$build/tests-bin/$t"
done
git -C "$root" status --short tests/analysis/reports/golden tests/analysis/fea/golden
