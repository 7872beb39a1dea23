#!/usr/bin/env bash
# Each program ends with 2 on a usage error, with what was wrong and how it is used on standard
# error, and prints its version.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
say() { echo "$*" && problems=$((problems + 1)); }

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

for program in lantern-lane lantern-lane-server lantern-lane-play lantern-lane-load; do
  version=$("$build/$program" --version </dev/null) || say "$program --version failed"
  [[ $version =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || say "$program --version: $version"
  "$build/$program" --help </dev/null | grep -q "^Usage: $program" || say "$program --help"
done
((problems == 0))
