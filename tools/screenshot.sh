#!/bin/sh
# Saves a PNG of the Pelmora window as it opens, drawn on Qt's offscreen platform.
# Builds nothing: run it on a build folder where window_tests has been built.
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT.png]
# Defaults: /work/main/build and pelmora-window.png in the current folder.
set -eu
build_dir=${1:-/work/main/build}
output=${2:-pelmora-window.png}
tests="$build_dir/tests/window_tests"
if [ ! -x "$tests" ]; then
    echo "screenshot.sh: $tests not found; build the window_tests target first" >&2
    exit 1
fi
case "$output" in
    /*) ;;
    *) output="$(pwd)/$output" ;;
esac
QT_QPA_PLATFORM=offscreen PELMORA_SCREENSHOT="$output" \
    "$tests" --gtest_filter='Screenshot.*' --gtest_brief=1
echo "$output"
