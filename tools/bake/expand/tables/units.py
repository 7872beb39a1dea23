# SPDX-License-Identifier: GPL-3.0-or-later
"""The unit catalogue, with the folk and the enemies, and the leader skills."""

import bisect

from .output import Output
from .source import Row, Sources, percent

UNITS = "units/units.csv"
ENEMIES = "units/enemies.csv"
RARITIES = "units/rarities.csv"
GROWTH = "units/growth.csv"
_TYPES = "units/types.csv"

_REFERENCE_LEVEL = 10  # the level at which the sources give attack and hit points
_MERGE_LEVELS = 50  # what ten merges add to a unit's level cap
_ENEMY_MAX_LEVEL = 50
_ENEMY_GROWTH = "linear"
_BEST_RATING = 5
_INTERVAL_STEPS = (0.7, 1.1, 1.5, 1.9)  # where the bars of the unit panel change
_SPEED_STEPS = (1.05, 1.35, 1.65, 2.5)


def build(sources: Sources, output: Output) -> None:
    table = output.title("unit", "fields")
    for row in sources.rows(UNITS):
        table.add(row, _unit(sources, row))
    for row in sources.rows(ENEMIES):
        table.add(row, _enemy(sources, row))
    _leader_skills(sources, output)
    _special_units(sources, output)


def _unit(sources: Sources, row: Row) -> dict:
    rarity = sources.find(RARITIES, "rarity", row.whole("rarity"), row)
    cost = row.whole("cost")
    return {
        **_fighter(sources, row, rarity.whole("max_level"), row.text("growth")),
        "min_sigen": cost,
        "max_sigen": cost + percent(cost, sources.settings["unit_cost_growth_percent"]),
        "cool_time": row.number("wait"),
        "drop_sigen": percent(cost, sources.settings["unit_drop_percent"]),
        "leader_skill_id": row.whole("skill"),
        **_advantage(sources, row, rarity.whole("advantage")),
    }


def _enemy(sources: Sources, row: Row) -> dict:
    return {
        **_fighter(sources, row, _ENEMY_MAX_LEVEL, _ENEMY_GROWTH),
        "min_sigen": 0,
        "max_sigen": 0,
        "cool_time": 0,
        "drop_sigen": row.whole("drop"),
        "leader_skill_id": 0,
        **_advantage(sources, row, 0),
    }


def _fighter(sources: Sources, row: Row, max_level: int, growth_name: str) -> dict:
    growth = sources.find(GROWTH, "name", growth_name, row)
    fully_grown = ((max_level + _MERGE_LEVELS) / _REFERENCE_LEVEL) ** growth.number("power")
    interval = row.number("interval")
    speed = row.number("speed")
    return {
        "unit_id": row.whole("id"),
        "name": row.text("name"),
        "max_level": max_level,
        "rare": row.whole("rarity"),
        "type": row.whole("type"),
        "grow_type": growth.whole("grow_type"),
        "attack_power": round(row.whole("attack") * fully_grown),
        "hp": round(row.whole("hp") * fully_grown),
        "attack_speed": interval,
        "attack_range": row.number("reach"),
        "move_speed": speed,
        "stun_time": row.number("stun"),
        "falldown_distance": row.number("knockback"),
        "splash_range": row.number("splash"),
        "critical_hit": row.whole("critical"),
        "detail": row.text("detail"),
        "attack_speed_per_sec": _BEST_RATING - bisect.bisect(_INTERVAL_STEPS, interval),
        "move_speed_ui": 1 + bisect.bisect(_SPEED_STEPS, speed),
    }


def _advantage(sources: Sources, row: Row, bonus: int) -> dict:
    if bonus == 0:
        return {"advantage": "", "value": "", "text": ""}
    own = sources.find(_TYPES, "type", row.whole("type"), row)
    prey = sources.find(_TYPES, "type", own.whole("strong_against"), own)
    return {
        "advantage": prey.text("type"),
        "value": str(bonus),
        "text": f"{prey.text('name')}タイプへのダメージ+{bonus}%",
    }


def _leader_skills(sources: Sources, output: Output) -> None:
    table = output.title("unit_leader_skill")
    for row in sources.rows("units/leader_skills.csv"):
        table.add(row, {
            **{column: row.whole(column) for column in ("id", "type")},
            **{column: row.number(column) for column in ("min", "max", "cool_time", "active_time")},
            **{column: row.text(column) for column in ("desc", "name")},
        })


def _special_units(sources: Sources, output: Output) -> None:
    table = output.server("unit_special")
    columns = ("unit_id", "type", "value1", "value2", "value3")
    for row in sources.rows("units/special_units.csv"):
        table.add(row, {column: row.whole(column) for column in columns})
