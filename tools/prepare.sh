# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./test: installs missing packages and builds one CMake preset.
# Expects $root to be the project's folder.

install_missing_packages() {
  local missing=() package sudo=()
  for package in $(grep -vE '^(#|$)' "$root/packages.txt"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing Debian packages: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
  [[ -f $2/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >&2)
  cmake --build "$2" --target "${3:-all}" >&2
}
