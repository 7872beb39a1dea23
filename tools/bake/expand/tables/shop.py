# SPDX-License-Identifier: GPL-3.0-or-later
"""The battle items and the catalogues of the shop."""

from .output import Output, Table, compact
from .source import Row, Sources, percent

_COINS = "CO"
_STONES = "SE"
_SECONDS_PER_MINUTE = 60


def build(sources: Sources, output: Output) -> None:
    for row in sources.rows("shop/items.csv"):
        _add_item(output, row)
    for goods in ("coin", "heart"):
        for row in sources.rows(f"shop/{goods}_packs.csv"):
            _add_for_stones(output.catalog(goods), row, _pack(row, goods))
    for row in sources.rows("shop/boosters.csv"):
        seconds = row.whole("minutes") * _SECONDS_PER_MINUTE
        _add_for_stones(output.catalog("Booster"), row,
                        {"category": "PLAYER_UNIT_EXP", "time_second": seconds})


def _add_item(output: Output, row: Row) -> None:
    price = row.whole("coin_price")
    output.title("item").add(row, {
        "item_id": row.whole("item_id"),
        "name": row.text("name"),
        "description": row.text("description"),
        "coin_price": price,
    })
    output.catalog("item").add(
        row, {"item_id": row.text("item_id"), "prices": {_COINS: price}, "custom_data": ""})


def _pack(row: Row, goods: str) -> dict:
    amount = row.whole("amount")
    extra = row.whole("extra_percent")
    return {goods: amount + percent(amount, extra), f"default_{goods}": amount,
            f"extra_{goods}": extra}


def _add_for_stones(catalog: Table, row: Row, goods: dict) -> None:
    price = row.whole("stones")
    catalog.add(row, {
        "item_id": row.text("id"),
        "prices": {_STONES: price},
        "custom_data": compact({"id": row.whole("id"), "seal": price, **goods}),
    })
