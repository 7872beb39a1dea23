#!/usr/bin/env bash
# Every include in src/ points down the layers; the compiler refuses, in every layer, an include of
# a higher or a neighbouring layer however it is spelt; and the check finds one that points up, by
# its path or by a relative path, in a small tree of two layers.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/tools/layers" "$build/layers/table.txt" "$root/src"
python3 "$root/tests/scripts/layer_probes.py" "$build"

mkdir -p "$work/src/network/client" "$work/src/framework/core"
echo '#pragma once' > "$work/src/framework/core/manager.h"
cat > "$work/src/network/client/sender.cpp" <<'CODE'
#include "network/client/sender.h"
#include "framework/core/manager.h"
#include "../../framework/core/manager.h"
CODE
echo '#include "../../network/client/sender.h"' > "$work/src/framework/core/user.cpp"
cp "$work/src/network/client/sender.cpp" "$work/src/network/client/sender.h"
if "$root/tools/layers" "$build/layers/table.txt" "$work/src" > "$work/report"; then
  echo "An upward include went through:" >&2
  cat "$work/report" >&2
  exit 1
fi
expected='network/client/sender.cpp:2: client includes "framework/core/manager.h", framework is above it
network/client/sender.cpp:3: client includes "../../framework/core/manager.h", framework is above it
network/client/sender.h:2: client includes "framework/core/manager.h", framework is above it
network/client/sender.h:3: client includes "../../framework/core/manager.h", framework is above it'
diff <(echo "$expected") "$work/report"
