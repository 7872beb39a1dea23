# SPDX-License-Identifier: GPL-3.0-or-later
"""Collects the finished tables and writes them, each with the source line of every row."""

import json
from pathlib import Path

from .source import Row


class Table:
    """Rows under one wrapper member, or a bare array when there is none."""

    def __init__(self, wrapper: str | None):
        self.wrapper = wrapper
        self.rows = []
        self.places = []

    def add(self, origin: Row | str, row) -> None:
        self.rows.append(row)
        self.places.append(origin.place if isinstance(origin, Row) else origin)

    def next_id(self) -> int:
        return len(self.rows) + 1


class Output:
    """The folder of baked tables."""

    def __init__(self, folder: Path):
        self._folder = folder
        self._tables: dict[str, Table] = {}

    def title(self, key: str, wrapper: str | None = "field") -> Table:
        return self._open(f"title/{key}", wrapper)

    def catalog(self, name: str) -> Table:
        return self._open(f"catalogs/{name}", "items")

    def server(self, name: str) -> Table:
        return self._open(f"server/{name}", "field")

    def write(self) -> None:
        for path, table in self._tables.items():
            value = {table.wrapper: table.rows} if table.wrapper else table.rows
            self._write(f"{path}.json", compact(value))
            self._write(f"origins/{path}.txt", "".join(f"{place}\n" for place in table.places))

    def _open(self, path: str, wrapper: str | None) -> Table:
        return self._tables.setdefault(path, Table(wrapper))

    def _write(self, path: str, text: str) -> None:
        file = self._folder / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")


def compact(value) -> str:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))
