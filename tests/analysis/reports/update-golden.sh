#!/usr/bin/env bash
# Rewrites the golden files of the report and engine-input tests from the current code, after a
# deliberate change of a report's or an input file's text. Review the diff before committing.
# Usage: update-golden.sh [build-dir]   (default $BUILD_DIR, else <source>/build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-${BUILD_DIR:-$root/build}}" && pwd)
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if [ "$source" != "$root" ]; then
  echo "update-golden.sh: $build is a build of ${source:-nothing}, not of $root" >&2
  exit 2
fi
tests=(analysis_reports_tests analysis_fea_tests analysis_review_tests)
cmake --build "$build" --target "${tests[@]}"
# Through ctest: each test in its own process, with the environment and working folder the test
# registration gives it (a test may leave host settings behind for the next one of its program).
status=0
for dir in reports fea review; do
  VEZA_UPDATE_GOLDEN=1 ctest --test-dir "$build/tests/analysis/$dir" --output-on-failure \
    --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" || status=1
done
git -C "$root" status --short tests/analysis/reports/golden tests/analysis/fea/golden
exit "$status"
