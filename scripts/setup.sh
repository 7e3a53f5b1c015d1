#!/usr/bin/env bash
# Installs what the build needs (Debian 12; idempotent) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

packages=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  zlib1g-dev libssl-dev
  fuse3 libfuse3-dev
  xvfb xauth
  time
  clang-format
  ccache
  desktop-file-utils appstream groff-base
  dpkg-dev file
)

install_packages "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOGRAB_WERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build build -j "$(nproc)"
