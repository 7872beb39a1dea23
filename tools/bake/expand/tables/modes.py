# SPDX-License-Identifier: GPL-3.0-or-later
"""Raids, the endless mode and friend battles."""

from . import battles
from .output import Output
from .source import Row, Sources

_RAID_SIZE = 0
_RAID_BACKDROP = 7


def build(sources: Sources, output: Output) -> None:
    for row in sources.rows("battles/raids.csv"):
        output.server("raid").add(row, _raid(sources, row))
    for row in sources.rows("battles/arenas.csv"):
        table = output.server(row.text("mode"))
        field = battles.Field(row.whole("size"), row.whole("backdrop"), row.whole("tower_hp"))
        table.add(row, {
            "id": table.next_id(),
            **battles.listed_pay(sources, row),
            "battle_json": battles.spawn_text(sources, row, row.text("waves"), field),
        })


def _raid(sources: Sources, row: Row) -> dict:
    field = battles.Field(_RAID_SIZE, _RAID_BACKDROP, row.whole("hp"), row.whole("level"))
    return {
        **{name: row.whole(name) for name in ("raid_id", "level", "hp", "min_player_level")},
        "boss_id": battles.enemy_id(sources, row.text("boss"), row),
        "find_rate": battles.rate(row, "chance"),
        "prizes": row.rewards("prizes"),
        **battles.listed_pay(sources, row),
        "battle_json": battles.spawn_text(sources, row, row.text("waves"), field),
    }
