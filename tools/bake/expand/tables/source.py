# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the designers' files. Every row remembers where it stands, so a fault can name it."""

import csv
import json
import re
from pathlib import Path

from ...job import BakeError

SETTINGS = "settings.json"
_REWARD = re.compile(r"([A-Z_]+)(?: (\d+))?(?: x(\d+))?")


class Row:
    """One line of a CSV file, read by column name."""

    def __init__(self, place: str, cells: dict[str, str]):
        self.place = place
        self._cells = cells

    def fault(self, problem: str) -> BakeError:
        return BakeError(f"content/tables/{self.place}: {problem}")

    def text(self, column: str) -> str:
        if column not in self._cells:
            raise self.fault(f"there is no column '{column}'")
        return self._cells[column].strip().replace("\\n", "\n")

    def whole(self, column: str) -> int:
        return self.parse(int, self.text(column))

    def number(self, column: str) -> float:
        return self.parse(float, self.text(column))

    def flag(self, column: str) -> bool:
        return self.whole(column) != 0

    def wholes(self, column: str, count: int | None = None) -> list[int]:
        return [self.parse(int, word) for word in self.words(column, count)]

    def words(self, column: str, count: int | None = None) -> list[str]:
        return self._counted(column, self.text(column).split(), count)

    def rewards(self, column: str, count: int | None = None) -> list[dict]:
        """Reads a list such as "COIN x500; ITEM 5 x2; UNIT 7"."""
        texts = [text.strip() for text in self.text(column).split(";") if text.strip()]
        return [self._reward(text) for text in self._counted(column, texts, count)]

    def reward(self, column: str) -> dict:
        return self.rewards(column, 1)[0]

    def parse(self, kind, text: str):
        try:
            return kind(text)
        except ValueError:
            raise self.fault(f"'{text}' is not the kind of number needed here") from None

    def _counted(self, column: str, values: list, count: int | None) -> list:
        if count is not None and len(values) != count:
            raise self.fault(f"'{column}' needs {count} values, not {len(values)}")
        return values

    def _reward(self, text: str) -> dict:
        match = _REWARD.fullmatch(text)
        if not match:
            raise self.fault(f"'{text}' is not a reward")
        return reward(match[1], int(match[2] or 0), int(match[3] or 1))


class Sources:
    """The folder of tables."""

    def __init__(self, folder: Path):
        self._folder = folder
        self._files: dict[str, list[Row]] = {}
        try:
            self.settings = json.loads((folder / SETTINGS).read_text(encoding="utf-8"))
        except json.JSONDecodeError as error:
            raise BakeError(f"content/tables/{SETTINGS}:{error.lineno}: {error.msg}") from None

    def rows(self, name: str) -> list[Row]:
        if name not in self._files:
            self._files[name] = self._read(name)
        return self._files[name]

    def find(self, name: str, column: str, value, asker: Row) -> Row:
        """The row of another file that `asker` refers to."""
        for row in self.rows(name):
            if row.text(column) == str(value):
                return row
        raise asker.fault(f"{name} has no {column} '{value}'")

    def period(self, start: str = "start_date", end: str = "end_date") -> dict:
        return {start: self.settings["opens"], end: self.settings["closes"]}

    def _read(self, name: str) -> list[Row]:
        lines = (self._folder / name).read_text(encoding="utf-8-sig").splitlines()
        records = [(number, next(csv.reader([line]))) for number, line in enumerate(lines, 1)
                   if line.strip() and not line.startswith("#")]
        columns = records[0][1]
        rows = []
        for number, cells in records[1:]:
            row = Row(f"{name}:{number}", dict(zip(columns, cells)))
            if len(cells) != len(columns):
                raise row.fault(f"{len(cells)} cells under {len(columns)} columns")
            rows.append(row)
        return rows


def reward(kind: str, identifier: int, count: int) -> dict:
    return {"reward_type": kind, "reward_id": identifier, "reward_count": count}


def stepped(series: dict, position: int) -> int:
    """The value of a {"first", "step"} setting at a position counted from 1."""
    return series["first"] + series["step"] * (position - 1)


def percent(value: int, share: int) -> int:
    return value * share // 100
