# SPDX-License-Identifier: GPL-3.0-or-later
"""The lottery banners and the odds that they publish and draw by."""

from .output import Output
from .source import Row, Sources
from .units import RARITIES, UNITS

_PER_PERCENT = 10000
_NORMAL_GROUP = 1
_SPECIAL_GROUP = 2
_UNIT_WEIGHT = 100


def build(sources: Sources, output: Output) -> None:
    for row in sources.rows("shop/lotteries.csv"):
        normal = _odds(sources, row, "odds")
        special = _odds(sources, row, "special_odds") if row.text("special_odds") else {}
        output.title("gashapon").add(row, _banner(sources, row, special))
        output.server("lottery").add(row, {
            "id": row.whole("id"),
            "paid": row.flag("paid"),
            "movie": row.whole("movie"),
            "event_id": _event_id(sources, row),
        })
        _add_rarities(output, row, _NORMAL_GROUP, normal)
        _add_rarities(output, row, _SPECIAL_GROUP, special)
        _add_units(sources, output, row, {*normal, *special})


def _event_id(sources: Sources, row: Row) -> int:
    """The event whose season the banner belongs to, or 0 for none."""
    if not row.text("event"):
        return 0
    return sources.find("battles/events.csv", "key", row.text("event"), row).whole("event_id")


def _odds(sources: Sources, row: Row, column: str) -> dict[int, int]:
    """The rarities that can be drawn, each with its chance."""
    words = row.words(column, len(sources.rows(RARITIES)))
    chances = [round(row.parse(float, word) * _PER_PERCENT) for word in words]
    return {rarity: chance for rarity, chance in enumerate(chances, 1) if chance != 0}


def _banner(sources: Sources, row: Row, special: dict[int, int]) -> dict:
    return {
        **{column: row.whole(column) for column in ("id", "coin", "count", "order")},
        "name": row.text("name"),
        "description": row.text("description"),
        "seal": row.whole("stones"),
        "image_url": f"{row.text('picture')}.png",
        **sources.period("start_at", "end_at"),
        "type": "RARE",
        "param": {"count": 1 if special else 0, "rare": min(special, default=0)},
    }


def _add_rarities(output: Output, row: Row, group: int, odds: dict[int, int]) -> None:
    table = output.title("gashapon_rarity_probability")
    for rarity, chance in odds.items():
        table.add(row, {"id": table.next_id(), "gashapon": row.whole("id"), "rarity": rarity,
                        "probability": chance, "group": group})


def _add_units(sources: Sources, output: Output, row: Row, rarities: set[int]) -> None:
    table = output.title("gashapon_probability")
    for unit in sources.rows(UNITS):
        if unit.whole("rarity") in rarities:
            table.add(row, {"id": table.next_id(), "gashapon": row.whole("id"),
                            "unit_id": unit.whole("id"), "probability": _UNIT_WEIGHT,
                            "name": unit.text("name")})
