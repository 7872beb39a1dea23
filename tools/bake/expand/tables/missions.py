# SPDX-License-Identifier: GPL-3.0-or-later
"""The four lists of missions."""

from .output import Output
from .source import Row, Sources


def build(sources: Sources, output: Output) -> None:
    beginner = output.title("beginner_mission", "fields")
    for row in sources.rows("rewards/beginner_missions.csv"):
        beginner.add(row, _mission(row))
    for period in ("daily", "weekly"):
        table = output.title(f"{period}_mission", "fields")
        for row in sources.rows(f"rewards/{period}_missions.csv"):
            table.add(row, {**_mission(row), "mission_count": row.whole("count")})
    _normal_missions(sources, output)


def _mission(row: Row) -> dict:
    return {"ID": row.whole("id"), "mission_detail": row.text("counter"), **row.reward("reward"),
            "desc": row.text("desc")}


def _normal_missions(sources: Sources, output: Output) -> None:
    table = output.title("normal_mission", "fields")
    for row in sources.rows("rewards/normal_missions.csv"):
        counts = row.wholes("counts")
        for count, reward in zip(counts, row.rewards("rewards", len(counts))):
            table.add(row, {
                "ID": table.next_id(),
                "mission_detail": row.text("counter"),
                "mission_count": count,
                **reward,
                "desc": row.text("desc").replace("{count}", str(count)),
            })
