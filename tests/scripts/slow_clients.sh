#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# engines: sqlite postgresql
# Slow and idle connections hold up nobody: 200 of them, some silent, some trickling their head
# and some their body, delay no plain call by more than a second, and each is closed in time.
set -euo pipefail
source "$(dirname "$0")/lib/server.bash" "$1" "${2:-sqlite}"
start_server
/usr/bin/python3 "$(dirname "$0")/lib/slow_clients.py" "${address##*:}"
