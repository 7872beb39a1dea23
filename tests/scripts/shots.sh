#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tour of tools/shots still walks to its end and leaves its pictures, at one size.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
tools/shots "$work" --sizes 1136x640 --jobs 3 --build "$build"
for tour in tools/tours/*.play; do
  name=$(basename "$tour" .play)
  compgen -G "$work/1136x640/$name/*.png" >/dev/null || { echo "$name left no picture" && exit 1; }
done
