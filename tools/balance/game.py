# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on one data folder, played a short script at a time, and the tables it reads."""

import datetime
import json
import re
import shutil
import sqlite3
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
STEPS = Path(__file__).resolve().parent / "steps"
JOURNEY_STEPS = ROOT / "tests" / "journeys" / "steps"
START = datetime.datetime(2026, 4, 15, 3, 0, tzinfo=datetime.timezone.utc)
# What the driver's `clock` prints.
CLOCK = re.compile(r"^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})Z$")
# A failed script is taken to have used this much time before it stopped.
FAILED_SECONDS = 60
# The scripts of this many runs back are kept, besides those of every run that stopped short.
KEPT_LOGS = 20


def step(name: str, *values) -> str:
    """The line that includes one of the tool's shared steps."""
    return " ".join([f"include {STEPS / name}.play", *map(str, values)])


def journey_step(name: str) -> str:
    return f"include {JOURNEY_STEPS / name}.play"


class Game:
    """A player's data folder and clock, on which each script starts the game afresh."""

    def __init__(self, build: Path, work: Path, seed: int):
        self.build, self.work, self.seed = build, work, seed
        self.now = START
        self.runs = 0
        self.failures: list[str] = []
        # Each road starts from a new player.
        shutil.rmtree(work, ignore_errors=True)
        work.mkdir(parents=True)
        self.data = work / "data"

    def play(self, lines: list[str], entered: bool = True,
             may_stop: bool = False) -> tuple[bool, list[str]]:
        """Starts the game, brings it home unless told not to, and plays the lines. Gives whether
        all of them held and the lines that the script printed. A script that stops short is
        reported, unless it may stop."""
        self.runs += 1
        name = f"run-{self.runs:04}"
        script = self.work / f"{name}.play"
        # The last `clock` tells the next start where this one left the time.
        lines = ([journey_step("enter")] if entered else []) + lines + ["clock"]
        script.write_text("\n".join(lines) + "\n")
        done = subprocess.run(
            [str(self.build / "lantern-lane-play"), "--seed", str(self.seed + self.runs),
             "--data-dir", str(self.data), "--now", self.now.strftime("%Y-%m-%dT%H:%M:%S.%fZ"),
             str(script)], cwd=ROOT, capture_output=True, text=True, timeout=1800)
        printed = done.stdout.splitlines()
        clocks = self.clocks(printed)
        self.now = clocks[-1] if clocks else self.now
        if done.returncode:
            self.now += datetime.timedelta(seconds=FAILED_SECONDS)
            (self.work / f"{name}.log").write_text(done.stdout + done.stderr)
            if not may_stop:
                self.failures.append(f"{name}: {' '.join(done.stderr.split(chr(10))[0:2])}")
        else:
            self.forget(self.runs - KEPT_LOGS)
        return done.returncode == 0, printed

    def forget(self, run: int) -> None:
        script = self.work / f"run-{run:04}.play"
        if run > 0 and not (self.work / f"run-{run:04}.log").exists() and script.exists():
            script.unlink()

    @staticmethod
    def clocks(printed: list[str]) -> list[datetime.datetime]:
        found = (CLOCK.match(line) for line in printed)
        return [datetime.datetime.fromisoformat(match[1]).replace(tzinfo=datetime.timezone.utc)
                for match in found if match]

    def wait(self, seconds: float) -> None:
        """The player leaves the game and comes back later."""
        self.now += datetime.timedelta(seconds=seconds)

    def record(self) -> dict:
        """What the server holds for the player, read from its file, with JSON values parsed."""
        with sqlite3.connect(self.data / "server.db") as database:
            rows = database.execute("SELECT key, value FROM user_data").fetchall()
        return {key: parsed(value) for key, value in rows}


def parsed(value: str):
    try:
        return json.loads(value)
    except (TypeError, ValueError):
        return value


def rows(value) -> list[dict]:
    return value.get("field", []) if isinstance(value, dict) else []


class Tables:
    """The title data that the game downloads: what the player can read on its screens."""

    def __init__(self, folder: Path):
        def table(name: str) -> list[dict]:
            return next(iter(json.loads((folder / f"{name}.json").read_text()).values()))

        self.units = {row["unit_id"]: row for row in table("unit")}
        self.unit_exp = {row["level"]: row for row in table("unit_exp_master")}
        self.upgrades = {row["level"]: row for row in table("upgrade")}
        self.stages = {(row["stage_id"], row["difficulty"]): row for row in table("stage")}

    def rarity(self, unit_id: int) -> int:
        return self.units[unit_id]["rare"]

    def player_level_for(self, stage: int, difficulty: int) -> int:
        """The level that the battle lobby asks of the player before it opens the difficulty."""
        return self.stages[(stage, difficulty)]["playerlevel"]

    def exp_to_reach(self, level: int) -> int:
        return self.unit_exp[level]["total"]
