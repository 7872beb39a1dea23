# SPDX-License-Identifier: GPL-3.0-or-later
"""The stages of the map, once for each difficulty, and what they drop."""

from . import battles
from .output import Output
from .source import Row, Sources, percent, reward, stepped

STAGES = "battles/stages.csv"
DIFFICULTIES = "battles/difficulties.csv"
STAGES_PER_AREA = 5
_PLAIN_STATE = 1
_BOSS_STATE = 2


def build(sources: Sources, output: Output) -> None:
    stages = output.title("stage", "fields")
    drops = output.server("stage_drop")
    for row in sources.rows(STAGES):
        difficulties = sources.rows(DIFFICULTIES)
        for difficulty, unit in zip(difficulties, row.wholes("units", len(difficulties))):
            stages.add(row, _stage(sources, row, difficulty))
            key = {"stage_id": row.whole("stage"), "difficulty": difficulty.whole("difficulty")}
            for drop in _drops(row, difficulty, unit):
                drops.add(row, {**key, **drop})


def area_of(stage: int) -> int:
    return (stage - 1) // STAGES_PER_AREA + 1


def _stage(sources: Sources, row: Row, difficulty: Row) -> dict:
    stage = row.whole("stage")
    pay = {name: percent(stepped(series, stage), difficulty.whole("pay_percent"))
           for name, series in sources.settings["stage_pay"].items()}
    levels_ahead = int(stage * difficulty.number("player_level_step"))
    return {
        "id": stage,
        "stage_id": stage,
        "difficulty": difficulty.whole("difficulty"),
        "state": _BOSS_STATE if row.flag("boss") else _PLAIN_STATE,
        "playerlevel": difficulty.whole("first_player_level") + levels_ahead,
        "place_name": row.text("name"),
        **battles.pay(sources, **pay),
        "stage_json": battles.spawn_text(sources, row, str(stage), _field(row, difficulty)),
    }


def _field(row: Row, difficulty: Row) -> battles.Field:
    level = percent(row.whole("level"), difficulty.whole("level_percent"))
    return battles.Field(
        size=row.whole("size"),
        backdrop=area_of(row.whole("stage")),
        tower_hp=percent(row.whole("tower_hp"), difficulty.whole("tower_percent")),
        level=level + difficulty.whole("level_bonus"),
        stage=row.whole("stage"),
        difficulty=difficulty.whole("difficulty"))


def _drops(row: Row, difficulty: Row, unit: int) -> list[dict]:
    finds = (("UNIT", unit, "unit_chance"), ("ITEM", row.whole("item"), "item_chance"))
    drops = [battles.chance_drop(reward(kind, identifier, 1), battles.rate(difficulty, chance))
             for kind, identifier, chance in finds if identifier != 0]
    return drops + battles.first_clear_drops(row)
