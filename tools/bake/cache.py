# SPDX-License-Identifier: GPL-3.0-or-later
"""Finished work, kept by key in a folder that the command line names, so that a bake from
scratch, or one whose outputs were lost, takes what an earlier bake made. Baking goes on without
it: with no folder, or one that cannot be written, everything is made anew."""

import os
import shutil
import tempfile
from pathlib import Path

_folder: Path | None = None


def use(folder: Path | None) -> None:
    global _folder
    _folder = folder


def find(key: str) -> Path | None:
    if _folder is None:
        return None
    entry = _folder / key
    return entry if os.access(entry, os.R_OK | os.X_OK) else None


def keep(key: str, outputs: Path) -> None:
    """The entry appears whole or not at all."""
    if _folder is None:
        return
    try:
        _folder.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix=".", dir=_folder) as staging:
            shutil.copytree(outputs, Path(staging, key))
            os.rename(Path(staging, key), _folder / key)
    except OSError:
        pass  # unwritable, or another build has just stored the same entry
