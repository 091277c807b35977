#!/usr/bin/env bash
# Installs the Debian packages Quillmate builds and runs with, when any is missing.
# apt-get update runs only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libqpdf-dev libzip-dev libxlsxwriter-dev libxcb1-dev libsqlite3-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  libspreadsheet-writeexcel-perl
  poppler-utils fonts-liberation2 fontconfig xvfb xauth xdg-utils clang-format
  clang libclang-rt-14-dev
  # The work-folder tests: a disk that keeps no rights (a FUSE view), access lists, an XFS disk.
  bindfs acl xfsprogs
  # Counting what a start reads of the user and group database.
  strace
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
