# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the icon, the cut-in and the title picture of every leader-skill type."""

from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

from .scenery_svg import use, write_drawing
from .tables.source import Sources

INPUTS = ["tables/settings.json", "tables/units/leader_skills.csv", "tables/units/units.csv"]

FOLDER = "art/AB/Texture/LeaderSkill"
RED = "#f0605c"
TEAL = "#2fb3ad"
AMBER = "#f09a30"
VIOLET = "#7a5cd0"
NIGHT = "#3c4cb0"


@dataclass(frozen=True)
class Look:
    """A skill's emblem and arrow, both from the symbol library, and its colour."""
    emblem: str
    colour: str
    arrow: str = ""


# By skill type.
LOOKS = [
    Look("sword", RED, "arrow-up"),
    Look("target", RED, "arrow-up"),
    Look("wing", TEAL, "arrow-up"),
    Look("clock", TEAL, "arrow-down"),
    Look("oil", AMBER, "arrow-down"),
    Look("oil-drops", AMBER, "arrow-up"),
    Look("dizzy", TEAL, "arrow-down"),
    Look("glove", VIOLET, "arrow-down"),
    Look("rings", RED, "arrow-up"),
    Look("blast", RED, "arrow-up"),
    Look("sword", VIOLET, "arrow-down"),
    Look("target", VIOLET, "arrow-down"),
    Look("wing", VIOLET, "arrow-down"),
    Look("dizzy", VIOLET, "arrow-up"),
    Look("rings", VIOLET, "arrow-down"),
    Look("blast", VIOLET, "arrow-down"),
    Look("sun-sword", NIGHT),
    Look("bolt", NIGHT),
]

# Where the cut-in's figures stand (x, y, scale), front first, by how many there are.
LINE_UPS = [
    [(290, 384, 1.6)],
    [(200, 386, 1.4), (400, 380, 1.25)],
    [(305, 390, 1.3), (150, 378, 1.1), (460, 378, 1.1)],
]
TITLE_WIDTH = 500
TITLE_MAX_SIZE = 66


def emblem(look: Look) -> str:
    arrow = use("symbols", look.arrow, 'x="28" y="22"') if look.arrow else ""
    return use("symbols", look.emblem) + arrow


def icon(look: Look) -> str:
    tile = use("symbols", "tile", f'x="48" y="48" fill="{look.colour}"')
    return f'{tile}<g transform="translate(47 45) scale(.8)">{emblem(look)}</g>'


def cutin(look: Look, owners: list[int]) -> str:
    """The picture belongs to the type, so it shows the units that share the skill together."""
    places = LINE_UPS[min(len(owners), len(LINE_UPS)) - 1]
    figures = [f'<use href="/_cast/{unit}.svg#figure" stroke="none" '
               f'transform="translate({x} {y}) scale({scale})"/>'
               for unit, (x, y, scale) in zip(owners, places)]
    fill = f'fill="{look.colour}"'
    return (use("skills", "cutin-back", fill) + use("skills", "cutin-glints")
            + "".join(reversed(figures))
            + f'<g transform="translate(560 82)">{use("skills", "cutin-medal", fill)}'
            + f"{emblem(look)}</g>")


def title(look: Look, name: str) -> str:
    size = min(TITLE_MAX_SIZE, TITLE_WIDTH // len(name))
    return (use("skills", "title-plate", f'fill="{look.colour}"')
            + f'<text transform="translate(303 {90 + size * 0.37:.0f}) skewX(-10)" '
            f'font-size="{size}" font-family="\'M PLUS 1\'" font-weight="900" fill="#fff4dc" '
            f'text-anchor="middle" stroke-width="14" paint-order="stroke">{escape(name)}</text>')


def expand(content: Path, out: Path) -> None:
    tables = Sources(content / "tables")
    for skill in tables.rows("units/leader_skills.csv"):
        kind = skill.whole("type")
        if not 0 <= kind < len(LOOKS):
            raise skill.fault(f"skill type {kind} has no look")
        look = LOOKS[kind]
        owners = [unit.whole("id") for unit in tables.rows("units/units.csv")
                  if unit.whole("skill") == skill.whole("id")]
        folder = out / FOLDER
        write_drawing(folder / f"Icon/ls{kind}.svg", 96, 96, icon(look))
        write_drawing(folder / f"Cutin/ls_cutin_{kind}.svg", 640, 400, cutin(look, owners))
        write_drawing(folder / f"Text/ls_text_{kind}.svg", 600, 150, title(look, skill.text("name")))
