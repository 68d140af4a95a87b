#!/usr/bin/env bash
# Shared set-up of ./play and ./run-tests: install missing Debian packages,
# configure and build the game, then generate the stand-in game data.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake args...]
# TARGETS (environment, optional): the targets to build instead of all.
# SETUP_TESTS (environment, optional): also install what only the tests need.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"; shift || true

# What building and playing need (./play). GoogleTest and Google Benchmark are
# here because configuring the build looks for them.
packages=(build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libzip-dev zipcmp zipmerge ziptool libtinyxml2-dev libcurl4-openssl-dev
  libcairo2-dev libfreetype-dev libvorbis-dev libogg-dev
  fonts-ipafont-gothic
  libcpp-httplib-dev libmicrohttpd-dev libsqlite3-dev)
# What only the tests need (./run-tests sets SETUP_TESTS=1): a display for the
# window tests, the browser of the board page test, clang for the fuzz
# targets, and the package checks' tools.
if [ -n "${SETUP_TESTS:-}" ]; then
  packages+=(xvfb xauth x11-utils chromium
    clang-14 libclang-rt-14-dev
    lintian desktop-file-utils appstream man-db)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
  # Optimised without debug information: the quickest build that plays well.
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    "${launcher[@]}" "$@"
elif (($#)); then
  # An existing build takes the extra settings too (e.g. -DVELKARO_WERROR=ON).
  cmake "$build" "$@" >/dev/null
fi
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"

# The board page's upload test drives Chromium through puppeteer-core (npm),
# kept in the build folder; only ./run-tests asks for it (SETUP_TESTS).
# Without npm the test is skipped outside CI.
if [ -n "${SETUP_TESTS:-}" ] && [ ! -d "$build/npm/node_modules/puppeteer-core" ]; then
  if ! command -v npm >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm || true
  fi
  if command -v npm >/dev/null; then
    mkdir -p "$build/npm"
    npm install --no-save --no-audit --no-fund --prefix "$build/npm" puppeteer-core@26 >/dev/null ||
      echo "puppeteer-core could not be installed: the board page's upload test will be skipped"
  fi
fi
