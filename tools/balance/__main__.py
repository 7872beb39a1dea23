# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the Normal stages as a player who uses only what the game gives, and reports the balance.

The player is the real game and server, played through lantern-lane-play on one data folder, one
short script at a time. Between battles it takes its gifts and mission rewards, draws with the
stones it has earned, puts its five rarest units in the team, buys upgrades and raises the team by
coins. When stamina runs out it waits, which a new start of the game later on the clock stands for.
A stage lost a few times in a row is put off for a replay of the last one won.

Two players are measured: the starters alone (the first team of a new player, who spends nothing)
and the growing player, who goes on after the Normal stages to win Hard and Very Hard ones.
"""

import argparse
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
# So that `python3 tools/balance` works as well as `python3 -m tools.balance`.
sys.path.insert(0, str(ROOT))

from tools.balance.game import Game, Tables  # noqa: E402
from tools.balance.player import GrowingPlayer, Player  # noqa: E402
from tools.balance.report import Report  # noqa: E402


def main() -> int:
    parser = argparse.ArgumentParser(prog="python3 tools/balance",
                                     description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--work", type=Path, help="scripts and logs (default: BUILD/balance)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--stages", type=int, default=30, help="the last Normal stage to clear")
    parser.add_argument("--very-hard", type=int, nargs="*", default=[1, 5],
                        help="Very Hard stages that the grown player tries after the Normal ones")
    parser.add_argument("--starters", type=int, default=10,
                        help="the last stage that the starters alone try (0: none)")
    parser.add_argument("--tries", type=int, default=3, help="losses in a row before a replay")
    parser.add_argument("--expect", action="store_true",
                        help="fail unless the growing player wins every stage asked for, and "
                        "every script plays to its end")
    options = parser.parse_args()
    work = options.work or options.build / "balance"
    tables = Tables(options.build / "content" / "tables" / "title")
    report = Report()

    if options.starters:
        game = Game(options.build, work / "starters", options.seed)
        Player(game, tables, report.starters, options.tries).clear_up_to(options.starters)
        report.starters.failures = game.failures
    game = Game(options.build, work / "grown", options.seed)
    player = GrowingPlayer(game, tables, report.grown, options.tries)
    player.clear_up_to(options.stages)
    for stage in options.very_hard:
        player.win_very_hard(stage)
    report.grown.failures = game.failures
    print(report.text())
    if not options.expect:
        return 0
    won = report.grown.all_won(options.stages, options.very_hard)
    return 0 if won and not report.starters.failures and not report.grown.failures else 1


if __name__ == "__main__":
    sys.exit(main())
