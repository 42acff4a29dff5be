#!/usr/bin/env bash
# Builds Cellwright on Debian or Ubuntu, installing what is missing first.
#   bash tools/dev.sh run    build, then start the editor
#   bash tools/dev.sh test   build, then run the whole test suite and checks
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                libxkbcommon-dev fonts-wine)
test_packages=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth desktop-file-utils appstream dpkg-dev file x11-utils)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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
    build build -DCELLWRIGHT_BUILD_TESTS=ON -DCELLWRIGHT_BUILD_BENCH=ON
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
