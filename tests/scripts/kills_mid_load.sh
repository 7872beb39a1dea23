#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lantern-lane-server on SQLite, killed with SIGKILL under players who write without a pause, with
# the load tool's clients beside them: at random moments, in the middle of checkpoints, of the copy
# of a start and of the copy of a clean end, and as a start looks the file over; then around a
# small file system that fills up and gets room again; then with each kill played as a power cut,
# which keeps only some of the writes that were not synced. After each kill the file and its copy
# are whole, and every write that the server acknowledged is there.
set -euo pipefail
kills=$(dirname "$0")/lib/kill_mid_load.py
/usr/bin/python3 "$kills" "$1" --players 48 --megabytes 24 --load-clients 8 \
  --random 8 --checkpoints 8 --copies 5 --end-copies 4 --starts 5 --seed 1
/usr/bin/python3 "$kills" "$1" --players 32 --megabytes 8 --disk 160 --full-disks 8 \
  --random 0 --checkpoints 0 --copies 0 --end-copies 0 --starts 0 --seed 2
/usr/bin/python3 "$kills" "$1" --players 32 --megabytes 8 \
  --power-cut "$1/lantern-lane-unsynced.so" \
  --random 6 --checkpoints 4 --copies 1 --end-copies 1 --starts 1 --seed 3
