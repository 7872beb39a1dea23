#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence notice's list of libraries is exactly what the installed programs link: the shared
# libraries that they ask the loader for, and the Debian packages whose headers their objects
# include, which is how a library made of headers alone shows. The notice shows every row.
set -euo pipefail
build=$(realpath "$1")
# The sanitizers' builds link their own runtime, and are never shipped.
if grep -qx 'LANTERN_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "a build with the sanitizers ships no notice" && exit 0
fi
source=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
list=$source/content/templates/Dialog/_licence/libraries.csv
notice=$build/content/resources/Dialog/LicenseDlg.xml
programs=(lantern-lane lantern-lane-server)
# Each object of the layers that the programs are made of, and of their main functions.
layers='platform_data|platform|records|server|client|framework|rules|pieces|battle|shop|units|battle_lobby|startup|host|lantern-lane|lantern-lane-server'
problems=0
say() { echo "$*" && problems=$((problems + 1)); }
# column NAME: the words of that column of the list, one a line; "shown" gives the notice's lines.
column() { /usr/bin/python3 -c 'import csv, sys
for row in csv.DictReader(open(sys.argv[1])):
    shown = [row["name"] + " : " + row["licence"]]
    print(*(shown if sys.argv[2] == "shown" else row[sys.argv[2]].split()), sep="\n")' \
  "$list" "$1" | grep . | sort -u; }

linked=$(for program in "${programs[@]}"; do
  readelf -d "$build/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)
# The compiler's own headers come with the compiler, and are no library.
compiler=$(realpath "$(clang-19 -print-resource-dir)")
included=$(ninja -C "$build" -t deps | awk -v layers="^CMakeFiles/($layers)\\\\.dir/" '
  /^[^ ]/ { keep = $1 ~ layers }
  keep && /^    \// { print $1 }' | sort -u | xargs realpath | grep -v -e "^$source/" -e "^$build/" \
  -e "^$compiler/" | sort -u | xargs dpkg -S | sed 's/:.*//' | tr ', ' '\n\n' | grep . | sort -u)

# compare WHAT LISTED FOUND: each name that one side has and the other lacks.
compare() {
  while read -r name; do say "the list names $1 $name, which the programs do not use"; done \
    < <(comm -23 <(echo "$2") <(echo "$3"))
  while read -r name; do say "the programs use $1 $name, which the list does not name"; done \
    < <(comm -13 <(echo "$2") <(echo "$3"))
}
compare "the shared library" "$(column libraries)" "$linked"
compare "the headers of" "$(column headers)" "$included"

while read -r line; do
  grep -qF "\\n$line\\n" "$notice" || say "the notice does not show $line"
done < <(column shown)
((problems == 0))
