# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the source files."""

import os
from pathlib import Path
from typing import Iterator

from .job import BakeError


def files_below(folder: Path) -> Iterator[str]:
    """Every file below the folder, as a relative path, in a fixed order."""
    prefix_length = len(str(folder)) + 1
    for parent, folders, files in os.walk(folder):
        folders[:] = sorted(name for name in folders if name != "__pycache__")
        for name in sorted(files):
            if not name.startswith("."):
                yield os.path.join(parent, name)[prefix_length:]


def is_library(name: str) -> bool:
    return "/_" in "/" + name


class Sources(dict[str, Path]):
    """Several content folders seen as one: "art/Texture/circle.svg" gives that file."""

    def add(self, folder: Path, skip: str | tuple = ()) -> None:
        for name in files_below(folder):
            if name.startswith(skip):
                continue
            if name in self:
                raise BakeError(f"{folder / name}: also given by {self[name]}")
            self[name] = folder / name
