# SPDX-License-Identifier: GPL-3.0-or-later
"""What the players did, and the figures that the balance is judged by."""

import collections
import dataclasses
import datetime

FIRST_AREA = range(1, 6)
NAMES = {1: "Normal", 2: "Hard", 3: "Very Hard"}


@dataclasses.dataclass
class Battle:
    stage: int
    difficulty: int
    won: bool
    seconds: float  # of game time, from the battle scene to the result's
    replay: bool
    played: bool  # false when the script stopped short, which the tool reports
    team: list[tuple[int, int]]  # unit id and level
    upgrades: dict[str, int]
    player_level: int
    at: datetime.datetime

    def describe(self) -> str:
        team = " ".join(f"{unit}:{level}" for unit, level in self.team)
        return (f"{NAMES[self.difficulty]} {self.stage}{' (replay)' if self.replay else ''} "
                f"{'won' if self.won else 'lost'} in {self.seconds:.0f} s with {team}, upgrades "
                f"{'/'.join(map(str, self.upgrades.values()))}, player level {self.player_level}"
                f"{'' if self.played else ', script stopped short'}")


@dataclasses.dataclass
class Log:
    name: str
    battles: list[Battle] = dataclasses.field(default_factory=list)
    given_up: list[tuple[int, int]] = dataclasses.field(default_factory=list)
    waited: float = 0
    draws: int = 0
    failures: list[str] = dataclasses.field(default_factory=list)

    def won(self, stage: int, difficulty: int = 1) -> bool:
        return any(b.won and b.stage == stage and b.difficulty == difficulty for b in self.battles)

    def all_won(self, last: int, very_hard: list[int]) -> bool:
        return (all(self.won(stage) for stage in range(1, last + 1)) and
                all(self.won(stage, 3) for stage in very_hard))

    def replays(self) -> collections.Counter:
        """The replays counted against the stage that each prepared for: the next one fought, or
        the one given up at the end."""
        counts, waiting = collections.Counter(), 0
        for battle in self.battles:
            if battle.replay:
                waiting += 1
            else:
                counts[(battle.stage, battle.difficulty)] += waiting
                waiting = 0
        if waiting and self.given_up:
            counts[self.given_up[-1]] += waiting
        return counts

    def normal_cleared(self) -> int:
        return next((stage - 1 for stage in range(1, 31) if not self.won(stage)), 30)

    def lines(self) -> list[str]:
        out = [f"{self.name}: {len(self.battles)} battles, {self.draws} eleven-draws, waited "
               f"{self.waited / 3600:.1f} h for stamina; Normal stages cleared in a row: "
               f"{self.normal_cleared()}"]
        first = [b.seconds for b in self.battles if b.stage in FIRST_AREA and b.difficulty == 1
                 and b.played]
        if first:
            out.append(f"  first-area battles: {min(first):.0f}-{max(first):.0f} s, "
                       f"mean {sum(first) / len(first):.0f} s over {len(first)}")
        out.append("  stage  difficulty  won/fought  seconds of the wins  seconds of the losses"
                   "  replays  team at the first win or last loss (unit:level)  upgrades  level")
        keys = [(b.stage, b.difficulty) for b in self.battles if not b.replay] + self.given_up
        for key in dict.fromkeys(keys):
            fought = [b for b in self.battles if (b.stage, b.difficulty) == key and not b.replay]
            wins = [b for b in fought if b.won]
            replays = self.replays()[key]
            shown = wins[0] if wins else (fought or [b for b in self.battles if b.replay])[-1]
            team = " ".join(f"{unit}:{level}" for unit, level in shown.team)
            upgrades = "/".join(str(level) for level in shown.upgrades.values()) or "-"
            out.append(f"  {key[0]:5}  {NAMES[key[1]]:10}  {len(wins):3}/{len(fought):<6}  "
                       f"{seconds(wins):19}  {seconds([b for b in fought if not b.won]):21}  "
                       f"{replays:7}  {team:48}  {upgrades:8}  {shown.player_level}")
        for stage, difficulty in self.given_up:
            out.append(f"  given up: {NAMES[difficulty]} {stage}")
        for failure in self.failures:
            out.append(f"  script stopped short: {failure}")
        return out


def seconds(battles: list[Battle]) -> str:
    if not battles:
        return "-"
    if len(battles) <= 3:
        return ", ".join(f"{b.seconds:.0f}" for b in battles)
    return f"{min(b.seconds for b in battles):.0f}-{max(b.seconds for b in battles):.0f}"


class Report:
    def __init__(self):
        self.starters = Log("starters alone")
        self.grown = Log("growing player")

    def text(self) -> str:
        return "\n".join(self.starters.lines() + [""] + self.grown.lines())
