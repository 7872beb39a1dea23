# SPDX-License-Identifier: GPL-3.0-or-later
"""Plans the runs of the modules in expand/, which write further sources."""

import importlib
import pkgutil
from pathlib import Path

from . import expand
from .job import Job, digest, file_digest
from .sources import files_below

_TOOLS = Path(__file__).parent


def plan(content: Path) -> list[Job]:
    """Each job's name is the folder, below the output folder, that takes its sources."""
    tools = digest(*(digest(name, file_digest(_TOOLS / name)) for name in files_below(_TOOLS)))
    jobs = []
    for found in pkgutil.iter_modules(expand.__path__):
        if found.name.startswith("_"):
            continue
        module = importlib.import_module(f"{expand.__name__}.{found.name}")
        if not hasattr(module, "INPUTS"):
            continue  # a module that expanders share
        name = f"expanded/{found.name}"
        key = digest(name, tools, _inputs_digest(content, module.INPUTS))
        jobs.append(Job(name, module.__file__, key, _expand, (module.expand, content, name)))
    return jobs


def _inputs_digest(content: Path, patterns: list[str]) -> str:
    # To pathlib, a pattern that ends in ** means folders only.
    patterns = [pattern + "/*" if pattern.endswith("**") else pattern for pattern in patterns]
    files = sorted({path for pattern in patterns for path in content.glob(pattern)})
    return digest(*(digest(str(path.relative_to(content)), file_digest(path))
                    for path in files if path.is_file()))


def _expand(folder: Path, expander, content: Path, name: str) -> None:
    (folder / name).mkdir(parents=True)
    expander(content, folder / name)
