#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures every baked sound: none clips, levels are even, and loops join without a click.
set -euo pipefail
cd "$(dirname "$0")/../../tools"
exec /usr/bin/python3 - "$1/content/resources" <<'END'
import array
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from bake.level import measure

RESOURCES = Path(sys.argv[1])


def seam_clicks(ogg):
    """Whether the step from the last sample to the first stands out from the steps around it."""
    raw = subprocess.check_output(["sox", "-V1", ogg, "-t", "f32", "-c", "1", "-"])
    samples = array.array("f", raw)
    steps = [abs(after - before) for stretch in (samples[-200:], samples[:200])
             for before, after in zip(stretch, stretch[1:])]
    return abs(samples[0] - samples[-1]) > 2 * max(steps) + 0.005


def faults(ogg):
    levels = measure(ogg)
    is_music = ogg.parent.name == "Bgm"
    is_loop = "_loop" in ogg.stem
    quietest = -33 if is_loop else -27
    found = {
        "is too near clipping": levels.peak > -1,
        "is out of line with the other music": is_music and not -23 < levels.average < -20,
        "is out of line with the other effects": not is_music and not quietest < levels.loudest < -12,
        "clicks where it loops": (is_music or is_loop) and seam_clicks(ogg),
    }
    return [f"{ogg.relative_to(RESOURCES)} {fault}: {levels}" for fault in found if found[fault]]


sounds = sorted(ogg for ogg in RESOURCES.rglob("*.ogg") if not ogg.is_relative_to(RESOURCES / "Fixture"))
with ThreadPoolExecutor(4) as pool:
    report = [line for lines in pool.map(faults, sounds) for line in lines]
sys.exit("\n".join(report) or None if sounds else "there are no sounds")
END
