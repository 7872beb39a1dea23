"""Finished work, kept by key for every checkout of this user. Baking goes on without it."""

import os
import shutil
import tempfile
from pathlib import Path


def _folder() -> Path:
    home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return Path(home, "lantern-lane", "bake")


def find(key: str) -> Path | None:
    entry = _folder() / key
    return entry if os.access(entry, os.R_OK | os.X_OK) else None


def keep(key: str, outputs: Path) -> None:
    """The entry appears whole or not at all."""
    try:
        _folder().mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix=".", dir=_folder()) as staging:
            shutil.copytree(outputs, Path(staging, key))
            os.rename(Path(staging, key), _folder() / key)
    except OSError:
        pass  # unwritable, or another build has just stored the same entry
