# SPDX-License-Identifier: GPL-3.0-or-later
"""The event stages, their steps and what these drop."""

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
        # Players see these two without the year, so they fall on midnight in Japan and keep the
        # start before the end in every zone.
        "start_date": sources.settings["events_open"],
        "end_date": sources.settings["events_close"],
        "title_msg_key": title_key,
        "msg_key": message_key,
    })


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
