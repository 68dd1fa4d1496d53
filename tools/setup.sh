#!/usr/bin/env bash
# Installs whatever is missing for playing ("play") or for the tests as well ("test").
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-play}

packages=(
    g++ cmake ninja-build ccache mold pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
    libfreetype-dev libharfbuzz-dev libfontconfig-dev libicu-dev
    nlohmann-json3-dev libcurl4-openssl-dev libboost-dev libssl-dev libpugixml-dev libsqlite3-dev
    libfmt-dev libcli11-dev libbenchmark-dev
    fonts-dosis fonts-noto-core fonts-noto-cjk
)
command -v npm >/dev/null || packages+=(npm)
[[ $purpose == play ]] || packages+=(libgtest-dev libgmock-dev clang-format xvfb xauth xdotool fontconfig)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install your system's equivalents of:" >&2
        echo "  ${packages[*]}" >&2
        return
    fi
    local missing=() package sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == *installed* &&
            $(dpkg-query -W -f='${db:Status-Status}' "$package") != not-installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
    local omit=() wanted=socket.io
    [[ $purpose == test ]] || { omit=(--omit=dev) wanted=@iconify-json/game-icons; }
    cmp -s tools/package.json .deps/package.json && [[ -d .deps/node_modules/$wanted ]] && return
    mkdir -p .deps
    cp tools/package.json .deps/
    (cd .deps && npm install --no-audit --no-fund --no-package-lock --ignore-scripts "${omit[@]}")
}

install_packages
install_npm_packages
