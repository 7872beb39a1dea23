#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short piece of tools/balance: the starters try the first stage, and a growing player, who takes
# its rewards, draws, edits its team, buys upgrades and raises its units, clears the first two.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec /usr/bin/python3 -m tools.balance --build "$1" --work "$1/balance-short" --starters 1 \
  --stages 2 --very-hard --expect
