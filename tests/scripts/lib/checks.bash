# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that check many things and report every one that fails share. Sourced with the
# build folder, it sets `build`, `root` (the project's folder) and a fresh `work` folder, which
# goes when the script ends. `say` reports one problem; the script ends with `finish`.
# usage: source lib/checks.bash BUILD
build=$(realpath "$1")
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
say() { echo "$*" && problems=$((problems + 1)); }
finish() { ((problems == 0)); }
