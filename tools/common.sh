# Shared by ./run, ./test and .ci/run. Source it; it sets $root to the top of the project.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
  printf '%s\n' "$@" >&2
  exit 1
}

is_debian_12() {
  [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs whatever tools/packages.txt names and the machine lacks. KIRU_SKIP_PACKAGES=1 leaves that to you.
install_packages() {
  [[ ${KIRU_SKIP_PACKAGES:-0} == 1 ]] && return

  local package missing=()
  while read -r package; do
    is_installed "$package" || missing+=("$package")
  done < <(grep -vE '^(#|$)' "$root/tools/packages.txt")
  ((${#missing[@]})) || return 0

  is_debian_12 || die "Packages are only installed automatically on Debian 12. Install your system's equivalents of" \
    "  ${missing[*]}" "and run this again with KIRU_SKIP_PACKAGES=1."

  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "There is no sudo here. As root, install" "  ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" </dev/null >&2
}

# One compiler a core, but no more than memory allows.
build_jobs() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || true)
  gigabytes=${gigabytes:-$cores}
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" \
    ${1:+--target "$@"} >&2
}

# run_tests PRESET [CTEST OPTION...]
# On a failure the failed tests run once more, one at a time, to tell a fault that repeats from one that depends
# on the moment; then what they printed the first time comes last, where a short log still shows it. Either way
# the run fails.
run_tests() {
  local preset=$1
  shift
  local dir=$root/build/$preset status=0
  env -u DISPLAY -u WAYLAND_DISPLAY \
    ctest --test-dir "$dir" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@" || status=$?
  ((status != 0)) || return 0
  local temporary=$dir/Testing/Temporary
  [[ -s $temporary/LastTestsFailed.log ]] || return "$status"
  cp "$temporary/LastTestsFailed.log" "$temporary/FirstFailed.log"
  cp "$temporary/LastTest.log" "$temporary/FirstTest.log"
  echo "=== the failed tests once more, one at a time ==="
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$dir" --rerun-failed | grep 'Test *#' || true
  echo "=== what they printed the first time ==="
  cut -d: -f2- "$temporary/FirstFailed.log" | while read -r name; do
    echo "--- $name"
    awk -v name="$name" '!test && $0 ~ /Testing: / && substr($0, index($0, "Testing: ") + 9) == name { test = 1 } test && /^<end of output>/ { exit }
      test && output { print } test && /^Output:/ { output = 1 }' "$temporary/FirstTest.log" |
      grep -v -e '^-----*$' -e '^Running main' -e '^Note: Google Test' -e '^\[ *\(RUN\|OK\) *\]' \
        -e '^\[---' -e '^\[===' -e '^ *$' | tail -n 30
  done
  return "$status"
}
