#!/usr/bin/env bash
# Installs what the build needs on Debian 12, then builds and runs.
#   tools/dev.sh run [args...]      build and start the program (args go to it, e.g. --baccarat);
#                                   without a display, start it under Xvfb, play the sample
#                                   history into it and print the path of a picture of the window
#   tools/dev.sh replay [args...]   build tavrino-cli and run "tavrino-cli replay args..."; without
#                                   args, replay data/sample-roulette.txt and print the table
#   tools/dev.sh test [--sanitize]  build everything and run every test (on an Xvfb display);
#                                   --sanitize: with AddressSanitizer and UndefinedBehaviorSanitizer
#   tools/dev.sh test --tsan        build the engine, the automatic bet and the command line with
#                                   ThreadSanitizer and run their suites (the desktop program is left out)
#   tools/dev.sh fuzz [--time S] [TARGET...]
#                                   build the fuzz targets with clang (libFuzzer, ASan, UBSan) and run
#                                   each for S seconds (30) from its stored inputs; a fault found is
#                                   saved as build-fuzz/findings/<target>/crash-* (copy it into
#                                   tests/fuzz/corpus/<target>/ once fixed)
#   tools/dev.sh package            build the programs in build/, make the Debian package
#                                   build/package/tavrino_VERSION_ARCH.deb and check it
#                                   (tools/check_package.sh)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    cmake ninja-build g++ libbenchmark-dev
    # LLVM's linker and a compiler cache: the build uses them when present
    lld ccache
    # Qt: Core, Gui, Declarative, Quick Controls, Quick Test, Linguist tools, the window position store
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-shadertools-dev qt6-qpa-plugins libqt6svg6
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qt-labs-settings qml6-module-qttest
    qml6-module-qtcore qml6-module-qt-labs-folderlistmodel
    # Mouse services (XTest), the virtual display and Mesa's software OpenGL for windows without a screen
    libx11-dev libxtst-dev xvfb xauth libgl1-mesa-dri libglx-mesa0
    # The bet-planning service (HTTP on the loopback interface)
    qt6-httpserver-dev qt6-websockets-dev
    # The interface's font (a copy ships with the program)
    fonts-open-sans
)

install_missing() {
    local missing=() p
    for p in "${packages[@]}" "$@"; do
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
# A virtual screen large enough for the window, in true colour for OpenGL.
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

case "$command" in
run)
    install_missing
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        cmake --build build --target tavrino
        exec build/ui/tavrino "$@"
    fi
    # No display: show the program in a picture instead.
    cmake --build build --target tavrino-shot
    mkdir -p build/screenshots
    game=(--history data/sample-roulette.txt)
    for arg in "$@"; do
        [ "$arg" = "--baccarat" ] && game=(--baccarat --history data/sample-baccarat.txt)
    done
    echo "No display: starting the program on a virtual one (Xvfb)." >&2
    exec "${xvfb[@]}" build/tools/screenshot/tavrino-shot "${game[@]}" --out build/screenshots/tavrino.png
    ;;
replay)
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
    elif [ "${1:-}" = "--tsan" ]; then
        configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINO_TSAN=ON -DTAVRINO_BUILD_UI=OFF
        cmake --build build-tsan
        # Qt and GLib are not built with the checker: what they do inside their own
        # code (their thread pools, Qt Test's watchdog) is left to them, and every
        # report stops the suite.
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1" \
            ctest --test-dir build-tsan --output-on-failure --timeout 1800
        exit
    else
        configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        dir=build
    fi
    cmake --build "$dir"
    # The window tests need a display: every test runs on a virtual one, as many at
    # once as there are cores (each in a home folder of its own; the suites on the
    # display take turns).
    "${xvfb[@]}" ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
    ;;
package)
    # The validators of the menu entries and of the metainfo
    install_missing desktop-file-utils appstream
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --target tavrino tavrino-cli tavrino-planner
    rm -rf build/package
    cpack --config build/CPackConfig.cmake -B build/package >/dev/null
    exec tools/check_package.sh build/package/tavrino_*.deb
    ;;
fuzz)
    # clang with its fuzzer and sanitizer runtimes
    install_missing clang libclang-rt-14-dev
    seconds=30
    if [ "${1:-}" = "--time" ]; then
        seconds=$2
        shift 2
    fi
    targets=("$@")
    [ ${#targets[@]} -eq 0 ] && targets=(methodline montantes profile settings history planner)
    CC=clang CXX=clang++ configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINO_FUZZ=ON
    cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"
    # One target a core at a time: each still runs its full time on a core of its own.
    fuzz_one() {
        local target=$1
        # New inputs go to a folder of the build; the stored ones are only read.
        local work=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
        mkdir -p "$work" "$findings"
        local log=build-fuzz/fuzz_$target.log
        if QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/fuzz_"$target" "$work" "tests/fuzz/corpus/$target" \
            -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
            -artifact_prefix="$findings/" >"$log" 2>&1; then
            local runs
            runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
            echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, nothing found"
        else
            echo "fuzz_$target: FAULT FOUND (input in $findings/), the end of $log:" >&2
            tail -n 40 "$log" >&2
            return 1
        fi
    }
    status=0 cores=$(nproc) running=0
    for target in "${targets[@]}"; do
        if [ "$running" -ge "$cores" ]; then
            wait -n || status=1
            running=$((running - 1))
        fi
        fuzz_one "$target" &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do
        wait -n || status=1
        running=$((running - 1))
    done
    exit $status
    ;;
*)
    echo "usage: tools/dev.sh run [args...] | tools/dev.sh replay [args...] | tools/dev.sh test [--sanitize|--tsan] | tools/dev.sh package | tools/dev.sh fuzz [--time S] [target...]" >&2
    exit 2
    ;;
esac
