#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Voltaria's commands:
#   ./voltaria.sh run      install what is missing, build in Release and start the program
#   ./voltaria.sh web      install what is missing and build the browser page in build-web/
#   ./voltaria.sh test     install what is missing, build and run every test
#   ./voltaria.sh package  install what is missing and make build/voltaria_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs, what the browser page needs besides, and what the
# tests need (the sanitizer and fuzz builds use clang, the page's tests a
# headless Chromium driven by Selenium, the core's 32-bit checks the C++
# headers of 32-bit x86 and ARM, the PDF checks poppler's pdfinfo and
# pdftoppm). voltaria-render writes PDF through cairo, found by pkg-config. The window's face is MS Sans Serif
# from fonts-wine, and Aerial from fonts-arkpandora on high-density screens;
# the Greek, Cyrillic and Arabic translations are shown in Noto
# (fonts-noto-core), the Chinese one in WenQuanYi Micro Hei (fonts-wqy-microhei);
# Qt's own dialogs speak the program's language through qt6-translations-l10n;
# the program's own catalogues are built by Qt Linguist's lrelease
# (qt6-l10n-tools), found by CMake through qt6-tools-dev.
program_packages=(cmake ninja-build g++ qt6-base-dev libicu-dev zlib1g-dev nlohmann-json3-dev libcairo2-dev
    pkgconf fonts-wine fonts-arkpandora fonts-noto-core fonts-wqy-microhei qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libbenchmark-dev)
web_packages=(emscripten nodejs)
test_packages=(clang libclang-rt-14-dev chromium chromium-driver python3-selenium
    libstdc++-12-dev-i386-cross libstdc++-12-dev-armhf-cross poppler-utils)
# What the Debian package is made with (manual pages, icons, dependencies)
# and checked with.
package_packages=(dpkg-dev help2man librsvg2-bin appstream desktop-file-utils lintian)
# The package's files are built, and the package tested, in build/.
package_options=(-DVOLTARIA_PACKAGING=ON)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# Sets up build/ in Release, with the given options. The test command's
# builds fail on any warning; the others only show it.
configure() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

build() {
    configure "$@"
    cmake --build build -j "$(nproc)"
}

# The same tests again under AddressSanitizer and UBSan, built with clang,
# with the portable tracing kernel that processors other than x86-64 run.
build_sanitized() {
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVOLTARIA_SANITIZE=ON -DVOLTARIA_PORTABLE=ON -DVOLTARIA_WERROR=ON >/dev/null
    cmake --build build-asan -j "$(nproc)"
}

# The fuzz targets (libFuzzer needs clang); their ctest runs each one briefly.
build_fuzzers() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVOLTARIA_FUZZ=ON -DVOLTARIA_GUI=OFF -DBUILD_TESTING=OFF -DVOLTARIA_WERROR=ON >/dev/null
    cmake --build build-fuzz -j "$(nproc)"
}

# The page: the core compiled to WebAssembly by Debian's emscripten, with the
# desktop program's pictures; its tests compare it with voltaria-render.
# Emscripten's tools find their JavaScript modules through NODE_PATH.
build_web() {
    configure
    cmake --build build -j "$(nproc)" --target voltaria-pictures voltaria-render
    build/bin/voltaria-pictures build/web-pictures
    NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVOLTARIA_PICTURES_DIR="$PWD/build/web-pictures" -DVOLTARIA_RENDER="$PWD/build/bin/voltaria-render" >/dev/null
    NODE_PATH=/usr/share/nodejs cmake --build build-web -j "$(nproc)"
}

# Runs one build tree's tests; a failure is remembered, and the next tree still runs.
failed=0
run_tests() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || failed=1
}

case "${1:-}" in
run)
    install_missing "${program_packages[@]}"
    # Only the program: the help page and the language files beside it are
    # put in place when the build is configured; the test command builds the rest.
    configure -DVOLTARIA_WERROR=OFF
    cmake --build build -j "$(nproc)" --target voltaria
    exec build/bin/voltaria
    ;;
web)
    install_missing "${program_packages[@]}" "${web_packages[@]}"
    build_web
    echo "The page: build-web/index.html (open it from disk, or serve the folder)"
    ;;
test)
    install_missing "${program_packages[@]}" "${web_packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
    build "${package_options[@]}" -DVOLTARIA_WERROR=ON
    build_web
    build_sanitized
    build_fuzzers
    run_tests build-fuzz/fuzz
    run_tests build-asan
    run_tests build
    run_tests build-web
    exit "$failed"
    ;;
package)
    install_missing "${program_packages[@]}" "${package_packages[@]}"
    build "${package_options[@]}" -DVOLTARIA_WERROR=OFF
    (cd build && cpack)
    ;;
*)
    echo "usage: $0 run|web|test|package" >&2
    exit 2
    ;;
esac
