# SPDX-License-Identifier: GPL-3.0-or-later
"""The event stages, their steps and what these drop."""

from datetime import date

from . import battles
from .output import Output
from .source import Row, Sources

_EVENTS = "battles/events.csv"


def build(sources: Sources, output: Output) -> None:
    for row in sources.rows(_EVENTS):
        _add_event(sources, output, row)
    for row in sources.rows("battles/event_steps.csv"):
        _add_step(sources, output, row)


def _add_event(sources: Sources, output: Output, row: Row) -> None:
    title_key = f"EVENT_{row.whole('event_id')}_TITLE"
    message_key = f"EVENT_{row.whole('event_id')}"
    output.title("message").add(row, {"msg_key": title_key, "message": row.text("name")})
    output.title("message").add(row, {"msg_key": message_key, "message": row.text("message")})
    output.title("event_stage").add(row, {
        "id": row.whole("event_id"),
        "event_id": row.whole("event_id"),
        "event_name": row.text("name"),
        "event_image_name": row.text("picture"),
        "detail_image_url": "",
        "event_link": "",
        "is_show": 1,
        # The server writes the period of this year or the next in their place, from event_season.
        "start_date": "",
        "end_date": "",
        "title_msg_key": title_key,
        "msg_key": message_key,
    })
    output.server("event_season").add(row, {
        "event_id": row.whole("event_id"),
        "opens": _day(row, "opens"),
        "closes": _day(row, "closes"),
        "zone_minutes": sources.settings["event_zone_minutes"],
    })


def _day(row: Row, column: str) -> str:
    """A day of every year as "MM-dd", from "M/d"."""
    month, _, day = row.text(column).partition("/")
    month_number, day_number = row.parse(int, month), row.parse(int, day or "x")
    try:
        # 2001 has no 2/29, which most years lack too.
        date(2001, month_number, day_number)
    except ValueError:
        raise row.fault(f"'{row.text(column)}' is no day of every year") from None
    return f"{month_number:02}-{day_number:02}"


def _add_step(sources: Sources, output: Output, row: Row) -> None:
    event = sources.find(_EVENTS, "key", row.text("event"), row)
    key = {"event_id": event.whole("event_id"), "step_id": row.whole("step")}
    field = battles.Field(row.whole("size"), event.whole("backdrop"), row.whole("tower_hp"),
                          row.whole("level"))
    battle = f"{row.text('event')}-{row.whole('step')}"
    steps = output.title("event_stage_step")
    steps.add(row, {
        "id": steps.next_id(),
        **key,
        "battle_json": battles.spawn_text(sources, row, battle, field),
        **battles.listed_pay(sources, row),
        "image_url": "",
    })
    chance = battles.chance_drop(row.reward("drop"), battles.rate(row, "chance"))
    for drop in [chance, *battles.first_clear_drops(row)]:
        output.server("event_drop").add(row, {**key, **drop})
