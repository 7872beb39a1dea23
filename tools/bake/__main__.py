# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line: python3 -m bake CONTENT OUT [--fixtures DIR]... [--cache DIR]."""

import argparse
import sys
from pathlib import Path

from . import archives, cache, expanders, resources
from .job import BakeError
from .oven import Oven
from .sources import Sources


def bake(content: Path, fixtures: list[Path], oven: Oven) -> None:
    expansions = expanders.plan(content)
    oven.bake(expansions)

    sources = Sources()
    for folder in [content, *fixtures]:
        sources.add(folder, skip="tables/")
    for expansion in expansions:
        sources.add(oven.out / expansion.name)

    jobs = resources.plan(sources)
    oven.bake(jobs)
    packs = archives.plan(jobs, oven)
    oven.bake([pack.job for pack in packs])
    oven.bake([archives.plan_catalogue(packs, oven.out)])
    oven.remove_leftovers()


def main() -> int:
    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's content.")
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder to bring up to date")
    parser.add_argument("--fixtures", type=Path, action="append", default=[],
                        help="a further folder of sources, laid out the same way")
    parser.add_argument("--cache", type=Path, metavar="DIR",
                        help="keep finished work here, for later bakes; none is kept without it")
    options = parser.parse_args()
    cache.use(options.cache.resolve() if options.cache else None)
    try:
        with Oven(options.out.resolve()) as oven:
            bake(options.content.resolve(), options.fixtures, oven)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    if oven.baked or oven.removed:
        print(f"Baked {oven.baked}, removed {oven.removed}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
