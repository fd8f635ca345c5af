# shellcheck shell=bash disable=SC2034
# Sourced by the scripts beside it, which then work from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

linux_packages=(cmake ninja-build g++ qt6-base-dev qt6-wayland qt6-translations-l10n
  fonts-crosextra-carlito)

# Installs those of the given Debian packages that are missing.
require() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Needed, by their Debian names: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset into build/<preset>.
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1"
}
