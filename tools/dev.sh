#!/usr/bin/env bash
# Installs what the build needs on Debian 12, then builds and runs.
#   tools/dev.sh run [args...]   build the program and run "tavrino-cli replay args..."; without
#                                args, replay data/sample-roulette.txt and print the table
#   tools/dev.sh test [--sanitize]  build everything and run every test
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake ninja-build g++ qt6-base-dev libbenchmark-dev)

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() { # build-dir, extra cmake args...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -Wno-dev --log-level=WARNING "$@" >/dev/null
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
run)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target tavrino-cli
    [ $# -eq 0 ] && set -- --format table --visible-only data/sample-roulette.txt
    exec build/cli/tavrino-cli replay "$@"
    ;;
test)
    install_missing
    if [ "${1:-}" = "--sanitize" ]; then
        configure build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVRINO_SANITIZE=ON
        dir=build-asan
    else
        configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        dir=build
    fi
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure
    ;;
*)
    echo "usage: tools/dev.sh run [args...] | tools/dev.sh test [--sanitize]" >&2
    exit 2
    ;;
esac
