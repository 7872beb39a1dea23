# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the jobs that are out of date, in parallel, and remembers what each one wrote."""

import fcntl
import json
import os
import shutil
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import cache
from .job import BakeError, Job, output_file
from .sources import files_below

_STATE_FILE = ".baked.json"
_LOCK_FILE = ".lock"


class Oven:
    """Keeps one output folder up to date. Only one may be open on a folder at a time."""

    def __init__(self, out: Path):
        self.out = out
        self.baked = 0
        self.removed = 0
        self._asked: dict[str, Job] = {}
        self._done: dict[str, dict] = {}  # by job name: its key and outputs
        self._lock = None

    def __enter__(self):
        self._lock = output_file(self.out, _LOCK_FILE).open("w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._done = json.loads((self.out / _STATE_FILE).read_text())
        except (OSError, ValueError):
            self._done = {}
        return self

    def __exit__(self, *exception):
        self._lock.close()

    def outputs(self, job: Job) -> list[str]:
        return self._done[job.name]["outputs"]

    def bake(self, jobs: list[Job]) -> None:
        """Raises one error for all the jobs that failed, after finishing the others."""
        for job in jobs:
            first = self._asked.setdefault(job.name, job)
            if first is not job:
                raise BakeError(f"{job.source}: {job.name} is also made from {first.source}")
        stale = [job for job in jobs if not self._is_fresh(job)]
        if stale:
            self._run(stale)

    def remove_leftovers(self) -> None:
        """Removes what was made by jobs that nobody asked for this time."""
        leftovers = [name for name in self._done if name not in self._asked]
        if not leftovers:
            return
        wanted = {output for job in self._asked.values() for output in self.outputs(job)}
        for name in leftovers:
            self._remove(set(self._done.pop(name)["outputs"]) - wanted)
            self.removed += 1
        self._save()

    def _is_fresh(self, job: Job) -> bool:
        done = self._done.get(job.name)
        if not done or done["key"] != job.key:
            return False
        return all(os.path.exists(f"{self.out}/{output}") for output in done["outputs"])

    def _run(self, jobs: list[Job]) -> None:
        # Forgotten first, so that an interrupted run cannot leave a new file under an old key.
        for job in jobs:
            self._remove(self._done.pop(job.name, {}).get("outputs", []))
        self._save()

        errors = []
        with ProcessPoolExecutor(min(len(jobs), len(os.sched_getaffinity(0)))) as pool:
            futures = [pool.submit(_produce, job, self.out) for job in jobs]
            for job, future in zip(jobs, futures):
                try:
                    self._done[job.name] = {"key": job.key, "outputs": future.result()}
                    self.baked += 1
                except BakeError as error:
                    errors.append(f"{job.source}: {error}")
        self._save()
        if errors:
            raise BakeError("\n".join(errors))

    def _remove(self, outputs) -> None:
        for output in outputs:
            (self.out / output).unlink(missing_ok=True)

    def _save(self) -> None:
        draft = self.out / (_STATE_FILE + ".new")
        draft.write_text(json.dumps(self._done))
        draft.replace(self.out / _STATE_FILE)


def _produce(job: Job, out: Path) -> list[str]:
    cached = cache.find(job.key) if job.shared else None
    if cached:
        return _install(cached, out)
    with tempfile.TemporaryDirectory(prefix="bake-") as scratch:
        _make(job, Path(scratch))
        if job.shared:
            cache.keep(job.key, Path(scratch))
        return _install(Path(scratch), out)


def _make(job: Job, folder: Path) -> None:
    try:
        job.make(folder, *job.arguments)
    except BakeError:
        raise
    except Exception as error:
        raise BakeError(traceback.format_exc()) from error


def _install(folder: Path, out: Path) -> list[str]:
    outputs = list(files_below(folder))
    for output in outputs:
        shutil.copyfile(folder / output, output_file(out, output))
    return outputs
