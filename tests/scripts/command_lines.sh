#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program ends with 2 on a usage error, with what was wrong and how it is used on standard
# error, and prints its version. Every program and tool prints its help on standard output.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/checks.bash" "$1"

# usage_error PROGRAM WORDS OPTION...: WORDS are in the first line of the complaint.
usage_error() {
  local program=$1 words=$2 status=0
  shift 2
  "$build/$program" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
  local first
  first=$(head -n 1 "$work/err")
  ((status == 2)) || say "$program $*: status $status, not 2"
  [[ ! -s $work/out ]] || say "$program $*: printed on standard output: $(head -n 1 "$work/out")"
  [[ $first == "$program: "*"$words"* ]] || say "$program $*: unclear: $first"
  grep -q "^Usage: $program \[OPTIONS\]" "$work/err" || say "$program $*: no usage"
  grep -q -- "^  --[a-z]" "$work/err" || say "$program $*: the usage lists no option"
}

usage_error lantern-lane --colour --colour
usage_error lantern-lane --data-dir --data-dir
usage_error lantern-lane WxH --size 12
usage_error lantern-lane http:// --server not-a-url
usage_error lantern-lane http:// --server http://host:99999
usage_error lantern-lane-server --colour --colour
usage_error lantern-lane-server HOST:PORT --listen nowhere
usage_error lantern-lane-server --seed --seed many
usage_error lantern-lane-server "error, warning" --log-level loud
usage_error lantern-lane-server --workers --workers 0
usage_error lantern-lane-server --stop-deadline --stop-deadline soon
usage_error lantern-lane-load loopback --server http://192.0.2.7:8640
usage_error lantern-lane-load --server --players 5
usage_error lantern-lane-load --clients --server http://127.0.0.1:8640 --clients 0
usage_error lantern-lane-play --colour --colour
usage_error lantern-lane-play +09:00 --zone 9
usage_error lantern-lane-play WxH --size 1x1
usage_error lantern-lane-play http:// --server 192.0.2.7:8640

for program in lantern-lane lantern-lane-server lantern-lane-play lantern-lane-bench lantern-lane-load; do
  version=$("$build/$program" --version </dev/null) || say "$program --version failed"
  [[ $version =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || say "$program --version: $version"
  "$build/$program" --help </dev/null | grep -q "^Usage: $program" || say "$program --help"
done

# Without a home, the programs that would pick their folders from it refuse to start, and make
# nothing in the folder that they were started from.
mkdir "$work/here"
for program in lantern-lane lantern-lane-server; do
  status=0
  (cd "$work/here" && env -u HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$build/$program" </dev/null >/dev/null 2>"$work/err") ||
    status=$?
  ((status == 1)) && grep -q "^$program: HOME is not set" "$work/err" ||
    say "$program without HOME: status $status, $(head -n 1 "$work/err")"
  [[ -z $(ls -A "$work/here") ]] || say "$program without HOME made $(ls -A "$work/here")"
done

# Every program and tool, by the command that runs it. A tool that is missing here fails the test.
commands=(
  "$build/lantern-lane" "$build/lantern-lane-server" "$build/lantern-lane-play"
  "$build/lantern-lane-bench" "$build/lantern-lane-load" "$root/tools/clean-install"
  "$root/tools/contact-sheet" "$root/tools/faults" "$root/tools/format" "$root/tools/fuzz"
  "$root/tools/layers" "$root/tools/licence-lines" "$root/tools/load-figures" "$root/tools/monkey"
  "$root/tools/shots"
  "/usr/bin/python3 $root/tools/balance" "env PYTHONPATH=$root/tools /usr/bin/python3 -m bake"
)
for tool in "$root"/tools/*; do
  [[ -d $tool && -f $tool/__main__.py || -f $tool && -x $tool ]] || continue
  [[ " ${commands[*]} " == *[\ /]"${tool##*/}"\ * ]] || say "${tool#"$root/"} is not tried"
done
# answers COMMAND OPTION STATUS: it ends with STATUS and prints only on standard output for 0, only
# on standard error otherwise.
answers() {
  local -a command
  read -r -a command <<<"$1"
  local status=0 shown=$work/out hidden=$work/err
  (cd "$work" && "${command[@]}" "$2" </dev/null >"$work/out" 2>"$work/err") || status=$?
  ((status == $3)) || say "${1##*/} $2: status $status, not $3"
  ((status == 0)) || { shown=$work/err hidden=$work/out; }
  grep -qi usage "$shown" || say "${1##*/} $2: no usage where it belongs"
  [[ ! -s $hidden ]] || say "${1##*/} $2: printed on the wrong stream: $(head -n 1 "$hidden")"
}
for command in "${commands[@]}"; do
  answers "$command" --help 0
  answers "$command" --bogus 2
done
finish
