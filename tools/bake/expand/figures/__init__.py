# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes every figure's pictures and template from its drawing; see docs/figures.md."""

from pathlib import Path

from . import pictures, template
from .figure import Figure, Library

INPUTS = ["art/_figures/*.svg", "templates/_figures/armoury.xml"]


def expand(content: Path, out: Path) -> None:
    drawings = content / "art/_figures"
    library = Library(drawings / "_library.svg")
    armoury = template.Armoury(content / "templates/_figures/armoury.xml")
    for file in sorted(drawings.glob("[!_]*.svg")):
        figure = Figure(file, library)
        _write(out / f"art/_cast/{figure.name}.svg", pictures.whole(figure))
        if figure.name.isdigit():
            _write_unit(figure, out)
            _write(out / f"templates/AB/Prefab/Units/unit_{figure.name}.xml",
                   template.unit(figure, armoury))
        else:
            _write(out / f"art/Texture/Guide/{figure.name.removeprefix('guide_')}.svg",
                   pictures.body(figure))


def _write_unit(figure: Figure, out: Path) -> None:
    unit = figure.name
    _write(out / f"art/AB/Texture/UnitPhotos/up{unit}.svg", pictures.portrait(figure))
    _write(out / f"art/AB/Texture/UnitBody/ub{unit}.svg", pictures.body(figure))
    _write(out / f"art/AB/Parts/Units/parts_{unit}.svg", pictures.sheet(figure))


def _write(file: Path, text: str) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")
