#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short sample of tools/faults: a few calls of the main road fail, and the game is killed once.
set -euo pipefail
exec /usr/bin/python3 "$(dirname "$0")/../../tools/faults" --build "$1" --work "$1/faults-short" \
  --calls 4 --kills 2 --seed 5
