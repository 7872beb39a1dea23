# SPDX-License-Identifier: GPL-3.0-or-later
# What the steps of tools/clean-install share: a work folder that goes at the end, `say` for one
# problem, `finish` for the verdict, and `in_root` for a command inside the tried root.
work=$(mktemp -d)
problems=0
cleanups=()
at_exit() {
  local step
  for step in "${cleanups[@]}"; do eval "$step" || true; done
  rm -rf "$work"
}
trap at_exit EXIT
say() { echo "$*" && problems=$((problems + 1)); }
step() { echo "== $*"; }
finish() {
  ((problems == 0)) && echo "all holds" && return
  echo "$problems problems" && return 1
}

# in_root COMMAND...: runs the command in the tried root, sharing this computer's network. The
# container prints a notice of its own when it ends, which says nothing of the command.
in_root() {
  systemd-nspawn --quiet --register=no --keep-unit --directory="$tried" --pipe \
    --setenv=DEBIAN_FRONTEND=noninteractive --setenv=LANG=C.UTF-8 "$@" \
    2> >(grep -v 'Attempted to remove disk file system' >&2)
}
