#!/usr/bin/env bash
# Installs what building, playing and testing the game needs, on Debian.
# Only missing packages are installed; uses sudo when not run as root.
# Extra package names on the command line are installed too (tools/fuzz.sh).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev
  libfontconfig-dev fontconfig fonts-noto-cjk
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-pil sox libsox-fmt-all time
  clang-format
  locales
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
