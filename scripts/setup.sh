#!/usr/bin/env bash
# Installs what the build needs (Debian 12; idempotent) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_packages "${build_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANTOGRAB_WERROR=ON \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build build -j "$(nproc)"
