#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds the project into build/
# (RelWithDebInfo), or with "tools/setup.sh Release" the optimised build into build-release/. Warnings are
# errors in both. Arguments after the build type go to cmake.
# With --main first ("tools/setup.sh --main [TYPE] ..."), as tools/run-demo runs it: only the packages and
# targets of the host program and the plug-in, no tests, benchmarks or the tools they run with.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

main=false
if [ "${1:-}" = --main ]; then
  main=true
  shift
fi

host_packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libboost-dev libcairo2-dev libicu-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils clang sqlite3 strace time valgrind
  faketime)
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
if $main; then
  install_missing "${host_packages[@]}"
else
  install_missing "${host_packages[@]}" "${test_packages[@]}"
  # The sanitizer and libFuzzer runtime of the clang just installed, whatever its version.
  clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$clang_major-dev"
fi

type=${1:-RelWithDebInfo}
shift || true
case "$type" in
  RelWithDebInfo) dir="$top/build" ;;
  Release) dir="$top/build-release" ;;
  *) echo "unknown build type: $type (RelWithDebInfo or Release)" >&2; exit 2 ;;
esac
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if $main; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVALMO_WERROR=ON -DVALMO_TESTS=OFF "${launcher[@]}" "$@" >/dev/null
  # The host program depends on the plug-in, so this builds both and the libraries under them.
  cmake --build "$dir" -j "$(nproc)" --target valmo-host
else
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVALMO_WERROR=ON -DVALMO_TESTS=ON "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
fi
