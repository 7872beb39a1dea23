# SPDX-License-Identifier: GPL-3.0-or-later
"""Messages, help, news and notices, and the values that the game reads at start-up."""

from .output import Output
from .source import SETTINGS, Sources
from .stages import STAGES, area_of
from .units import RARITIES


def build(sources: Sources, output: Output) -> None:
    for row in sources.rows("texts/messages.csv"):
        output.title("message").add(row, {key: row.text(key) for key in ("msg_key", "message")})
    for row in sources.rows("texts/forbidden_words.csv"):
        output.title("ng_word", None).add(row, row.text("word"))
    _help(sources, output)
    _news(sources, output)
    _notices(sources, output)
    _common_values(sources, output)


def _help(sources: Sources, output: Output) -> None:
    for row in sources.rows("texts/tips.csv"):
        tips = output.title(f"tips{row.whole('set')}", "fields")
        tips.add(row, {"ID": tips.next_id(), "desc": row.text("desc")})
    faq = output.title("faq", "fields")
    for row in sources.rows("texts/faq.csv"):
        faq.add(row, {"id": faq.next_id(), "question": row.text("question"),
                      "answer": row.text("answer"), "is_read": 0})


def _news(sources: Sources, output: Output) -> None:
    table = output.server("news")
    for row in sources.rows("texts/news.csv"):
        picture = row.text("picture")
        table.add(row, {
            **{column: row.text(column) for column in ("code", "title", "desc")},
            "start_at": f"{row.text('date')} 00:00:00",
            "end_at": sources.settings["closes"],
            "priority": table.next_id(),
            "important": row.whole("important"),
            "view": 1,
            "img_path": f"{picture}.png" if picture else "",
        })


def _notices(sources: Sources, output: Output) -> None:
    table = output.title("notice_banner")
    server = sources.settings["common"]["base_url"]
    for row in sources.rows("texts/notices.csv"):
        table.add(row, {
            "title": row.text("title"),
            **sources.period(),
            "image_url": f"{server}web/notice/{row.text('picture')}.png",
            "content_url": "",
            "is_show": 1,
        })


def _common_values(sources: Sources, output: Output) -> None:
    last_stage = max(row.whole("stage") for row in sources.rows(STAGES))
    surplus_prices = {f"unit_change_price_rare_{row.whole('rarity')}": row.whole("sale_price")
                      for row in sources.rows(RARITIES)}
    output.title("sc_common_value").add(SETTINGS, {
        **sources.settings["common"],
        "last_stage": last_stage,
        "last_map_area": area_of(last_stage),
        **surplus_prices,
    })
    output.title("version_master").add(
        SETTINGS, {"version": sources.settings["version"], "direction": "REAL",
                   "platform": "android"})
