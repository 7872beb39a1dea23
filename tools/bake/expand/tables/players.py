# SPDX-License-Identifier: GPL-3.0-or-later
"""The built-in friends and side-kicks."""

from .output import Output
from .source import Row, Sources


def build(sources: Sources, output: Output) -> None:
    players = output.server("built_in_player")
    friends = output.title("npc_friend_id_list")
    for row in sources.rows("units/built_in_players.csv"):
        players.add(row, _player(row))
        if row.flag("friend"):
            friends.add(row, {"backend_id": row.text("player_id")})


def _player(row: Row) -> dict:
    team = row.wholes("team")
    if not team:
        raise row.fault("the team is empty")
    growth = {"level": row.whole("unit_level"), "sc_count": row.whole("merges")}
    return {
        "player_id": row.text("player_id"),
        "nickname": row.text("nickname"),
        "is_friend": row.flag("friend"),
        "level": row.whole("level"),
        "stage_id": row.whole("stage"),
        "profile_unit_id": team[0],
        "upgrade_level": row.whole("upgrade_level"),
        "endless_score": row.whole("endless_score"),
        "team": [{"unit_id": unit, **growth} for unit in team],
    }
