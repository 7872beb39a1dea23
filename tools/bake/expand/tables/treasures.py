# SPDX-License-Identifier: GPL-3.0-or-later
"""A big treasure for each area and difficulty, with one piece in each of the area's stages."""

from . import battles
from .output import Output
from .source import Row, Sources
from .stages import DIFFICULTIES, STAGES_PER_AREA


def build(sources: Sources, output: Output) -> None:
    table = output.title("big_treasure", "fields")
    difficulties = sources.rows(DIFFICULTIES)
    for row in sources.rows("battles/treasures.csv"):
        funcs = row.wholes("funcs", len(difficulties))
        values = row.wholes("values", len(difficulties))
        for difficulty, func, value in zip(difficulties, funcs, values):
            effect = sources.find("battles/treasure_effects.csv", "func", func, row)
            table.add(row, {
                "ID": table.next_id(),
                "area": row.whole("area") - 1,
                "name": f"{difficulty.text('finish')}の{row.text('name')}",
                "value": value,
                "func": func,
                "difficulty": difficulty.whole("difficulty"),
                "event_id": "",
                **_add_pieces(output, row, difficulty),
                "desc": effect.text("desc"),
            })


def _add_pieces(output: Output, row: Row, difficulty: Row) -> dict:
    """Lists the pieces and where they drop, and returns the big treasure's slots."""
    pieces = output.title("small_treasure")
    drops = output.title("stage_treasure")
    slots = {}
    for slot, name in enumerate(row.words("pieces", STAGES_PER_AREA), 1):
        piece = pieces.next_id()
        slots[f"small_treasure_{slot}"] = piece
        pieces.add(row, {"id": piece, "name": f"{difficulty.text('finish')}の{name}"})
        drops.add(row, {
            "id": piece,
            "stage_id": (row.whole("area") - 1) * STAGES_PER_AREA + slot,
            "difficulty": difficulty.whole("difficulty"),
            "max_rate": battles.CERTAIN,
            "rate": battles.rate(difficulty, "treasure_chance"),
            "treasure_id": piece,
        })
    return slots
