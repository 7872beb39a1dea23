# SPDX-License-Identifier: GPL-3.0-or-later
"""What all kinds of battle share: the description of their waves, their pay and their drops."""

from dataclasses import dataclass

from .output import compact
from .source import Row, Sources, percent
from .units import ENEMIES

CERTAIN = 10000  # chances are counted in ten-thousandths
_WAVES = "battles/waves.csv"
_ENEMY_TOWER = 110001
_NUMBER_CONDITIONS = {
    "after": "delay",
    "tower": "towerHealth",
    "advance": "rangerPosition",
    "allies": "spawnRanger",
    "fewer": "spawnLessThanEnemies",
}


@dataclass(frozen=True)
class Field:
    """Where a battle is fought, and how strong its enemies are."""

    size: int
    backdrop: int
    tower_hp: int
    level: int = 1
    stage: int = 0
    difficulty: int = 1


def spawn_text(sources: Sources, asker: Row, battle: str, field: Field) -> str:
    """The JSON text of the waves that waves.csv lists under `battle`; none for an empty name."""
    rows = _wave_rows(sources, battle)
    if battle and not rows:
        raise asker.fault(f"{_WAVES} has no battle '{battle}'")
    return compact({
        "enemiesSpawnInfo": [_entry(sources, row, index, field) for index, row in enumerate(rows)],
        "enemyTowerMaxHP_": field.tower_hp,
        "stageSize_": field.size,
        "stageIndex_": field.stage,
        "backgroundIndex_": field.backdrop,
        "enemyTowerUnitID_": _ENEMY_TOWER,
        "difficulty": field.difficulty,
    })


def pay(sources: Sources, coin: int, player_exp: int, unit_exp: int) -> dict:
    consolation = sources.settings["loss_pay_percent"]
    return {
        "player_succeed_coin": coin,
        "player_succeed_exp": player_exp,
        "player_failed_exp": percent(player_exp, consolation),
        "unit_succeed_exp": unit_exp,
        "unit_failed_exp": percent(unit_exp, consolation),
    }


def listed_pay(sources: Sources, row: Row) -> dict:
    return pay(sources, row.whole("coin"), row.whole("player_exp"), row.whole("unit_exp"))


def rate(row: Row, column: str) -> int:
    return round(row.number(column) * CERTAIN / 100)


def chance_drop(reward: dict, chance: int) -> dict:
    return {**reward, "rate": chance, "first_clear": False}


def first_clear_drops(row: Row) -> list[dict]:
    return [{**reward, "rate": CERTAIN, "first_clear": True}
            for reward in row.rewards("first_clear")]


def enemy_id(sources: Sources, name: str, asker: Row) -> int:
    return sources.find(ENEMIES, "name", name, asker).whole("id")


def _wave_rows(sources: Sources, battle: str) -> list[Row]:
    rows = []
    current = None
    for row in sources.rows(_WAVES):
        current = row.text("battle") or current
        if current == battle:
            rows.append(row)
    return rows


def _entry(sources: Sources, row: Row, index: int, field: Field) -> dict:
    conditions = [_condition(sources, row, text.strip())
                  for text in row.text("when").split("&") if text.strip()]
    if row.whole("batches") > 1:
        # A losing player is not buried under an ever larger crowd.
        conditions.append(_condition(sources, row, f"fewer {sources.settings['crowd_limit']}"))
    return {
        "IDEnemySpawn_": index,
        "idEnemy_": enemy_id(sources, row.text("enemy"), row),
        "spawnAmount_": row.whole("amount"),
        "level_": row.whole("level") if row.text("level") else field.level,
        "spawnRepeatTime_": row.number("every"),
        "spawnRepeat_": row.whole("batches"),
        "conditions_": conditions,
    }


def _condition(sources: Sources, row: Row, text: str) -> dict:
    word, _, argument = text.partition(" ")
    if word == "cleared":
        return {"condition": "previousSpawnsCompleted", "value": 0}
    if word == "fallen":
        return {"condition": "waitForTargetUnitDeath", "value": enemy_id(sources, argument, row)}
    if word not in _NUMBER_CONDITIONS:
        raise row.fault(f"'{text}' is not a condition")
    return {"condition": _NUMBER_CONDITIONS[word], "value": row.parse(float, argument)}
