# SPDX-License-Identifier: GPL-3.0-or-later
"""The regular tables: experience, sale prices, merging and the player's upgrades."""

from .output import Output, Table
from .source import SETTINGS, Sources, percent, stepped
from .units import GROWTH, RARITIES

_MAX_MERGES = 10
_UPGRADED_VALUES = ("sigen_speed", "sigen_min", "sigen_max", "tower_hp", "missile_pw")


def build(sources: Sources, output: Output) -> None:
    _experience(output.title("unit_exp_master"), sources.settings["unit_experience"])
    _experience(output.title("player_exp_m"), sources.settings["player_experience"])
    _growth_types(sources, output)
    _sale_prices(sources, output)
    _composition(sources, output)
    _upgrades(output.title("upgrade"), sources.settings["upgrade"])


def _experience(table: Table, curve: dict) -> None:
    total = 0
    for level in range(1, curve["levels"] + 1):
        to_next = round(curve["base"] + curve["factor"] * level ** curve["power"])
        table.add(SETTINGS, {"total": total, "exp": to_next, "level": level})
        total += to_next


def _growth_types(sources: Sources, output: Output) -> None:
    table = output.title("unit_grow_type_value")
    for row in sources.rows(GROWTH):
        table.add(row, {"grow_type": row.whole("grow_type"), "grow_value": row.number("power")})


def _sale_prices(sources: Sources, output: Output) -> None:
    table = output.title("unit_sell_price")
    for row in sources.rows(RARITIES):
        first = row.whole("sale_price")
        step = percent(first, sources.settings["sale_percent_per_level"])
        for level in range(1, sources.settings["unit_experience"]["levels"] + 1):
            price = first + step * (level - 1)
            table.add(row, {"level": level, "rare": row.whole("rarity"), "price": price})


def _composition(sources: Sources, output: Output) -> None:
    materials = output.title("composition_rare_exp")
    for row in sources.rows(RARITIES):
        materials.add(row, {"rare": row.whole("rarity"), "exp": row.whole("material_exp")})
    merges = output.title("composition_unit_sc_percent", "fields")
    for count in range(1, _MAX_MERGES + 1):
        bonus = count * sources.settings["merge_bonus_percent"]
        merges.add(SETTINGS, {"sc_count": count, "ability_percent": bonus})


def _upgrades(table: Table, upgrade: dict) -> None:
    for level in range(1, upgrade["levels"] + 1):
        values = {name: stepped(upgrade[name], level) for name in _UPGRADED_VALUES}
        table.add(SETTINGS, {"cost": _upgrade_price(level), "level": level, **values})


def _upgrade_price(level: int) -> int:
    """What the game charges to leave this level; the table check compares the two."""
    following = level + 1
    curve = following ** (2 / following)
    exact = following ** 0.7 * (100 ** curve / curve ** 8) * following
    return int(exact + 0.5) // 100 * 100 + 100
