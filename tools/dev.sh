#!/usr/bin/env bash
# Builds Cellwright on Debian or Ubuntu, installing what is missing first.
#   bash tools/dev.sh run    build, then start the editor
#   bash tools/dev.sh test   build, then run the whole test suite and checks
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-translations-l10n holds Qt's own texts (the buttons of a box, the file
# dialog) in the user's language.
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
                libxkbcommon-dev fonts-wine qt6-translations-l10n)
test_packages=(libgtest-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
               xvfb xauth desktop-file-utils appstream dpkg-dev file x11-utils
               libglib2.0-bin shared-mime-info imagemagick)

install_missing() {
  local missing=()
  for p in "$@"; do
    # A package whose triggers are still pending (another dpkg run at work) is installed too.
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -Eq 'install ok (installed|triggers-pending|triggers-awaited)' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel
}

case "${1:-}" in
  run)
    install_missing "${build_packages[@]}"
    build build -DCELLWRIGHT_BUILD_TESTS=OFF -DCELLWRIGHT_BUILD_BENCH=OFF
    exec ./build/src/cellwright
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    # The code keeps the style of .clang-format; a file that strays fails the run.
    clang-format --dry-run --Werror $(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                      'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'packaging/*.cpp')
    # Every #include keeps to the layer table of docs/architecture.md.
    bash tools/check_includes.sh
    # docs/performance.md names only benchmarks and cases that bench/ holds.
    bash tools/check_performance_doc.sh

    # The whole suite again under AddressSanitizer and UBSan, run last (the
    # package checks once are enough): any report ends its test with a
    # failure. Only the test executables and the tool they run are built, the
    # layers at -O1 (the sanitizers' usual level) and the tests' own code
    # unoptimised, both with line tables only: every check stays, the build
    # takes half the time. It is built from the start, below everything else
    # (nice 19): it takes the time the other builds and the test runs leave
    # idle, and the rest once they are done.
    cmake -S . -B build-asan -G Ninja -DCELLWRIGHT_SANITIZE=ON -DCELLWRIGHT_BUILD_TESTS=ON -DCELLWRIGHT_BUILD_BENCH=OFF \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
    nice -n 19 cmake --build build-asan --parallel --target cellwright_test_suite >build-asan/build.log 2>&1 &
    asan_build=$!
    trap 'kill "$asan_build" 2>/dev/null || true' EXIT

    # The layers without debug information: nothing here reads it.
    build build -DCELLWRIGHT_BUILD_TESTS=ON -DCELLWRIGHT_BUILD_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600

    # Sanitizer settings of the fuzz runs and the sanitized suite below.
    # tools/lsan.supp holds back leaks inside Qt and the system libraries
    # under it, never ours.
    export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:print_stacktrace=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0

    # The fuzz targets of the reader, the checker, the conversion, from-png, from-bmp and the BLIT MEMORY
    # export's inner loops, built with clang,
    # libFuzzer and the same sanitizers, run side by side for 30 s each from
    # the seed corpus; a crash, a leak or a failed check fails the run.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCELLWRIGHT_FUZZ=ON -DCELLWRIGHT_SANITIZE=ON \
          -DCELLWRIGHT_BUILD_TESTS=OFF -DCELLWRIGHT_BUILD_BENCH=OFF >/dev/null
    cmake --build build-fuzz --parallel --target fuzz_reader fuzz_check fuzz_conversion fuzz_from_png fuzz_from_bmp fuzz_blit_kernels
    fuzz() {  # target, longest input
      local log=build-fuzz/fuzz_$1.log
      mkdir -p "build-fuzz/corpus/$1" build-fuzz/crashes
      if ! "build-fuzz/fuzz/fuzz_$1" -max_total_time=30 -max_len="$2" -timeout=10 -rss_limit_mb=2048 \
             -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$1-" \
             "build-fuzz/corpus/$1" "fuzz/corpus/$1" >"$log" 2>&1; then
        echo "fuzz_$1 failed:"; tail -n 80 "$log"; return 1
      fi
      echo "fuzz_$1: $(grep -a -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs, no crash"
    }
    fuzz reader 8192 & reader=$!
    fuzz check 8192 & check=$!
    fuzz conversion 64 & conversion=$!
    fuzz from_png 65536 & from_png=$!  # room for text chunks that inflate to megabytes
    fuzz from_bmp 65536 & from_bmp=$!
    fuzz blit_kernels 20000 & blit_kernels=$!  # a 64 x 64 sprite of raw values
    failed=0
    wait "$reader" || failed=1
    wait "$check" || failed=1
    wait "$conversion" || failed=1
    wait "$from_png" || failed=1
    wait "$from_bmp" || failed=1
    wait "$blit_kernels" || failed=1
    [ "$failed" -eq 0 ] || exit 1

    if ! wait "$asan_build"; then
      echo "sanitized build failed:"; tail -n 80 build-asan/build.log; exit 1
    fi
    trap - EXIT
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 900 --label-exclude packaging
    ;;
  *)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
