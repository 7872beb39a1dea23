# SPDX-License-Identifier: GPL-3.0-or-later
"""The unit of work, and what every kind of work shares."""

import functools
import hashlib
import os
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source, worded for its author."""


@dataclass(frozen=True)
class Job:
    """Calls make(folder, *arguments), which writes files as they belong in the output folder."""

    name: str  # unique; the job's main output
    source: Path | str  # what an error names
    key: str  # a hash of everything that the outputs depend on
    make: Callable
    arguments: tuple
    shared: bool = True  # worth keeping in the cache that checkouts share


def digest(*parts: bytes | str) -> str:
    total = hashlib.sha256()
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        total.update(len(data).to_bytes(8, "big"))
        total.update(data)
    return total.hexdigest()[:32]


@functools.cache
def file_digest(path: Path | str) -> str:
    with open(path, "rb") as file:
        return digest(file.read())


def output_file(folder: Path, name: str) -> Path:
    """The path of an output, with its folder made."""
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def run(*command, stdin: bytes = b"", env: dict[str, str] | None = None) -> str:
    """Runs a program, with ENV over the environment, and returns all that it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, check=False,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                env={**os.environ, **env} if env else None)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed; see packages.txt") from error
    printed = result.stdout.decode(errors="replace")
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {printed.strip()}")
    return printed
