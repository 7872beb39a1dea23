# SPDX-License-Identifier: GPL-3.0-or-later
"""Expands content/tables/ into the title data, the catalogues and the server's own tables."""

from pathlib import Path

from . import events, growth, lotteries, missions, modes, players, rewards, shop, stages, texts
from . import treasures, units
from .output import Output
from .source import Sources

INPUTS = ["tables/**"]

_SUBJECTS = (units, growth, players, stages, treasures, events, modes, lotteries, shop, missions,
             rewards, texts)


def expand(content: Path, out: Path) -> None:
    sources = Sources(content / "tables")
    output = Output(out / "tables")
    for subject in _SUBJECTS:
        subject.build(sources, output)
    output.write()
