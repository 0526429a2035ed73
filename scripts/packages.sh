# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts: makes sure that the tools they need are on this machine.

has_command() { command -v "$1"; }
has_header() { c++ -E -x c++ -include "$1" /dev/null; }
has_x_fonts() { [[ -d /usr/share/fonts/X11/misc || -d /usr/share/X11/fonts/misc ]]; }
has_sanitizers() { echo 'int main() {}' | clang++ -fsanitize=address -x c++ -o /dev/null -; }

# Succeeds if what this Debian package provides is here, however it was installed.
is_present() {
    case $1 in
        g++) has_command c++ ;;
        ninja-build) has_command ninja ;;
        libsdl2-dev) has_header SDL2/SDL_version.h || has_command sdl2-config ;;
        libgtest-dev) has_header gtest/gtest.h ;;
        libbenchmark-dev) has_header benchmark/benchmark.h ;;
        libxtst-dev) has_header X11/extensions/XTest.h ;;
        xvfb) has_command Xvfb ;;
        xfonts-base) has_x_fonts ;; # the Yes/No box needs them
        clang) has_command clang++ ;;
        libclang-rt-dev) has_sanitizers ;;
        *) has_command "$1" ;;
    esac >/dev/null 2>&1
}

# Installs those of these packages that are missing; without apt, names them and gives up.
require() {
    local package missing=() as_root=()
    for package; do
        is_present "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! has_command apt-get >/dev/null; then
        echo "Please install what Debian calls: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

game_packages=(g++ cmake ninja-build libsdl2-dev)
test_packages=("${game_packages[@]}" libgtest-dev libbenchmark-dev libxtst-dev xvfb xfonts-base)
