# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the sheet of treasure pieces: each drawing in the three finishes, named by piece id."""

from pathlib import Path
from xml.etree import ElementTree

from .scenery_svg import use, write_drawing

LIBRARY = "art/_scenery/treasures.svg"
INPUTS = [LIBRARY]

PIECES_PER_SET = 5
CELL = 112
# Metal, enamel and sparkles, for normal, hard and very hard.
FINISHES = [
    ("#d98a54", "#2fb3ad", []),
    ("#ccd6ec", "#5a8fe6", [(40, -38)]),
    ("#ffd447", "#ff5a6b", [(40, -38), (-42, -22), (38, 36)]),
]
COLUMNS = PIECES_PER_SET * len(FINISHES)


def piece(drawing: str, area: int, column: int) -> str:
    metal, enamel, sparkles = FINISHES[column // PIECES_PER_SET]
    x = column * CELL
    y = area * CELL
    body = use("treasures", drawing, f'fill="{metal}" color="{enamel}"')
    glints = "".join(use("light", "spark", f'x="{left}" y="{top}" fill="#fff"')
                     for left, top in sparkles)
    return (f'<view id="{area * COLUMNS + column + 1}" viewBox="{x} {y} {CELL} {CELL}"/>\n'
            f'<g transform="translate({x + CELL / 2} {y + CELL / 2})">{body}{glints}</g>\n')


def expand(content: Path, out: Path) -> None:
    drawings = [group.get("id") for group in ElementTree.parse(content / LIBRARY).getroot()]
    areas = len(drawings) // PIECES_PER_SET
    pieces = "".join(
        piece(drawings[area * PIECES_PER_SET + column % PIECES_PER_SET], area, column)
        for area in range(areas) for column in range(COLUMNS))
    write_drawing(out / "art/Texture/treasures.svg", COLUMNS * CELL, areas * CELL, pieces)
