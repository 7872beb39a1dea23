# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes each unit's five battle sounds from its voice, its weapon and its pitch."""

import csv
from pathlib import Path

INPUTS = ["sound/_units/**"]

# By the suffix of the clip's name: the recipes that are laid together, and the level in dB. Dozens
# of units fight at once, so the frequent sounds stay well below the other effects.
_ACTIONS = {
    "a": (["weapons/{weapon}_attack", "voices/{voice}_call"], -9),
    "ah": (["weapons/{weapon}_hit"], -7),
    "c": (["weapons/{weapon}_hit", "critical"], -2),
    "d": (["voices/{voice}_hurt"], -9),
    "s": (["voices/{voice}_stun"], -7),
}


def expand(content: Path, out: Path) -> None:
    library = content / "sound/_units"
    folder = out / "sound/AB/Sound/Unit"
    folder.mkdir(parents=True)
    for unit in csv.DictReader((library / "units.csv").read_text().splitlines()):
        for suffix, (parts, level) in _ACTIONS.items():
            layers = "".join((library / f"{part.format(**unit)}.sox").read_text() for part in parts)
            recipe = f"{layers}mix speed {unit['cents']}c\nlevel {level}\n"
            (folder / f"us{unit['id']}{suffix}.sox").write_text(recipe)
