# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player is given outside battles and missions."""

from .output import Output
from .source import Row, Sources, reward

_DAYS = 7


def build(sources: Sources, output: Output) -> None:
    for table, file, convert in (
            (output.title("collection"), "units/collections.csv", _collection),
            (output.title("daily_bonus"), "rewards/daily_bonus.csv", _daily_bonus),
            (output.server("tutorial_reward"), "rewards/tutorial.csv", _tutorial_reward),
            (output.server("clear_bonus"), "rewards/clear_bonus.csv", _clear_bonus)):
        for row in sources.rows(file):
            table.add(row, convert(row))
    for table, file, convert in (
            (output.title("login_event"), "rewards/login_events.csv", _login_event),
            (output.title("event"), "rewards/bonus_events.csv", _bonus_event),
            (output.server("promotion_code"), "rewards/promotion_codes.csv", _promotion_code)):
        for row in sources.rows(file):
            table.add(row, {**convert(row), **sources.period()})


def _collection(row: Row) -> dict:
    return {
        "id": row.whole("id"),
        "title": row.text("title"),
        "unit_ids": ",".join(str(unit) for unit in row.wholes("units")),
        "image_url": "",
        "content_url": "",
        **reward("SEAL", 0, row.whole("stones")),
    }


def _daily_bonus(row: Row) -> dict:
    days = {f"{key}_{day}": value
            for day, prize in enumerate(row.rewards("rewards", _DAYS), 1)
            for key, value in prize.items()}
    texts = {column: row.text(column) for column in ("title", "start_date", "end_date")}
    return {"id": row.whole("id"), **texts, **days}


def _tutorial_reward(row: Row) -> dict:
    return {"step": row.whole("step"), **row.reward("reward")}


def _clear_bonus(row: Row) -> dict:
    return {**row.reward("reward"), "weight": row.whole("weight")}


def _login_event(row: Row) -> dict:
    return {"event_key": row.text("event_key"), "msg_key": row.text("msg_key"),
            **row.reward("reward"), "is_show": 1}


def _bonus_event(row: Row) -> dict:
    return {"id": row.whole("id"), "value": row.whole("value"), "title": row.text("title")}


def _promotion_code(row: Row) -> dict:
    return {
        "code": row.text("code"),
        "title": row.text("title"),
        "rewards": row.rewards("rewards"),
        "starts_monthly_pass": row.flag("monthly_pass"),
        "event_id": row.whole("event_id"),
    }
