#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bakes a tiny content folder again and again, and checks what each change makes anew.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Baking writes only to its output and its cache, never to the user's own folders.
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir "$HOME"

put() { mkdir -p "$(dirname "$1")" && cat >"$1"; }
svg() { put "content/art/$1.svg" <<<"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'>$2</svg>"; }
# bake [OUT [CACHE]]: the cache is $work/cache unless another is named.
bake() { /usr/bin/python3 -m bake content "${1:-out}" --cache "${2:-$work/cache}"; }
expect() { [ "$2" = "$3" ] || { printf '%s\n  expected: %s\n  found:    %s\n' "$1" "$3" "$2"; exit 1; }; }
versions() { grep -oE '"version":[0-9]+,"path":"[^"]+' out/tables/title/asset_bundle_android.json; }
# Bakes, and prints the names of the files that were written.
rebaked() {
  find out -type f -exec touch -d @0 {} +
  bake >/dev/null
  find out -type f -newermt @1 ! -name '.*' -printf '%f\n' | LC_ALL=C sort | xargs
}

# The baker, with one small expander in place of the game's.
mkdir bake
cp "$project"/tools/bake/*.py bake
put bake/expand/__init__.py </dev/null
put bake/expand/names.py <<'END'
INPUTS = ["tables/*.txt"]
def expand(content, out):
    (out / "tables").mkdir()
    for name in (content / "tables/names.txt").read_text().split():
        (out / f"tables/{name}.json").write_text("{}")
END
put content/tables/names.txt <<<'one two'
svg _lib/paint "<linearGradient id='fur'><stop stop-color='red'/></linearGradient>"
svg _lib/parts "<rect id='box' width='9' height='9' fill='url(paint.svg#fur)'/><use id='head' href='#box'/>"
svg AB/Parts/fox "<view id='head' viewBox='4 2 10 6' data-pivot='0 1' data-border='1 2 3 4'/><use href='/_lib/parts.svg#head'/>"
svg AB/Texture/moon "<circle r='9'/>"
svg Web/news/banner "<rect width='9' height='9' fill='red'/>"
put content/templates/AB/Parts/rig.xml <<<'<sprite picture="AB/Parts/fox#head"/>'
put content/templates/AB/Prefab/fox.xml <<<'<include template="AB/Parts/rig"/><!-- "AB/Texture/moon" -->'
put content/sound/Se/beep.sox <<<'synth 0.1 sine 440'
printf 'X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|G2z2|\n' | put content/sound/AB/Sound/Bgm/bgm1.abc

bake >/dev/null
# The box shows in the top left corner, 8 pixels of margin around it; a sliced sprite keeps its rectangle.
# Last comes the part of the box within each sprite that squares of 4 pixels fill, 16 by 16 of its 18.
expect 'the sheet' "$(xargs <out/resources/AB/Parts/fox.sheet)" \
  '. 0 0 40 20 0.5 0.5 0 0 0 0 0 7 13 13 0 12 8 8 head 4 12 10 6 0 1 1 2 3 4 4 12 10 6 4 12 4 6'
cmp out/resources/AB/Parts/fox.png out/web/news/banner.png # the borrowed box is drawn, in red
expect 'a loop is two bars long' "$(soxi -s out/resources/AB/Sound/Bgm/bgm1.ogg)" 176400
expect 'the archives' "$(versions | sed 's|.*Resources/||' | xargs)" \
  'AB/Prefab/fox.prefab AB/Sound/Bgm/bgm1.mp3 AB/Texture/moon.png'
/usr/bin/python3 -m zipfile -e out/archives/AB/Prefab/fox.zip unpacked
expect 'the manifest' "$(xargs <unpacked/manifest.txt)" \
  'AB/Prefab/fox.xml AB/Parts/fox.png AB/Parts/fox.sheet AB/Parts/rig.xml'

expect 'a second run is silent' "$(bake)" ''
touch content/art/_lib/*.svg
expect 'dates do not matter' "$(rebaked)" ''

bake uncached /dev/null/unwritable >/dev/null
diff -r --exclude='.*' out uncached
PATH=/nowhere bake cached >/dev/null # no converter can be found, so all comes from the cache
diff -r --exclude='.*' out cached

versions >before
sed -i s/red/blue/ content/art/_lib/paint.svg
expect 'a changed library' "$(rebaked)" 'asset_bundle_android.json fox.png fox.sheet fox.zip'
expect 'the changed versions' "$(versions | grep -vxFf before | sed 's|.*/||')" fox.prefab

rm out/resources/Se/beep.ogg
expect 'a lost output' "$(rebaked)" beep.ogg

rm content/art/AB/Texture/moon.svg
put content/tables/names.txt <<<'one'
bake >/dev/null
expect 'outputs without a source' "$(find out -name 'moon.*' -o -name two.json)" ''

svg broken "<use href='/_lib/parts.svg#tail'/>"
for _ in first again; do
  expect 'an error' "$(bake 2>&1 || echo failed)" \
    "$(pwd -P)/content/art/broken.svg: /_lib/parts.svg has no element \"tail\""$'\nfailed'
done
expect 'files in the home folder' "$(find "$HOME" -mindepth 1)" ''
