# SPDX-License-Identifier: GPL-3.0-or-later
"""Bakes a drawing to a PNG, and its views to the list of sprites beside it."""

import math
import shutil
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from . import drawing, opaque
from .job import BakeError, output_file, run

PIXELS_PER_UNIT = 2
_WHOLE_PICTURE = "."


def bake(folder: Path, files: drawing.Files, output: str, copies: list[str]) -> None:
    root = drawing.load(files)
    png = output_file(folder, output)
    sheet = _sheet(root)
    render(root, PIXELS_PER_UNIT, png)
    png.with_suffix(".sheet").write_text(_with_drawn_parts(sheet, png, root), encoding="utf-8")
    for copy in copies:
        shutil.copyfile(png, output_file(folder, copy))


def render(root: Element, pixels_per_unit: float, png: Path) -> None:
    box = drawing.view_box(root)
    root.set("viewBox", " ".join(map(str, box)))
    root.set("width", str(max(1, round(box[2] * pixels_per_unit))))
    root.set("height", str(max(1, round(box[3] * pixels_per_unit))))
    run("rsvg-convert", "--output", png, stdin=ElementTree.tostring(root))


def _sheet(root: Element) -> str:
    page = drawing.view_box(root)
    borrowed = set(root[0].iter())
    lines = {_WHOLE_PICTURE: _sprite(root, page)}
    for view in root.iter(drawing.SVG + "view"):
        if view in borrowed:
            continue
        name = view.get("id", "")
        if name in lines or len(name.split()) != 1:
            raise BakeError(f'a view needs an id of its own, without blanks, not "{name}"')
        lines[name] = _sprite(view, page)
    return "".join(f"{name} {line}\n" for name, line in lines.items())


def _sprite(element: Element, page: list[float]) -> str:
    page_left, page_top, _, page_height = page
    left, top, width, height = drawing.view_box(element)
    area = [left - page_left, page_top + page_height - top - height, width, height]
    pivot = drawing.numbers(element, "data-pivot", "0.5 0.5", count=2)
    border = drawing.numbers(element, "data-border", "0 0 0 0", count=4)
    return " ".join(f"{round(number, 4):g}" for number in area + pivot + border)


def _with_drawn_parts(sheet: str, png: Path, root: Element) -> str:
    """Adds to each sprite the part of its rectangle that shows, in the same units, and then a
    rectangle within it that is wholly opaque. A sprite that is sliced into nine keeps its whole
    rectangle, since its slices stretch."""
    alpha = opaque.Alpha(png)
    page = drawing.view_box(root)
    scale = (alpha.width / page[2], alpha.height / page[3])
    lines = []
    for line in sheet.splitlines():
        name, *numbers = line.split()
        area = [float(number) for number in numbers[:4]]
        drawn = area if any(float(side) for side in numbers[6:]) else _shown(alpha, area, scale)
        parts = drawn + _solid(alpha, area, scale)
        lines.append(" ".join([line, *(f"{round(number, 4):g}" for number in parts)]))
    return "".join(line + "\n" for line in lines)


def _in_units(alpha: opaque.Alpha, box: tuple, scale: tuple) -> list[float]:
    left, top, right, bottom = box
    return [left / scale[0], (alpha.height - bottom) / scale[1], (right - left) / scale[0],
            (bottom - top) / scale[1]]


def _solid(alpha: opaque.Alpha, area: list[float], scale: tuple) -> list[float]:
    """Only whole pixels within the rectangle count, since its edges may cut pixels."""
    left, bottom, width, height = area
    inner = (math.ceil(left * scale[0]), math.ceil(alpha.height - (bottom + height) * scale[1]),
             math.floor((left + width) * scale[0]), math.floor(alpha.height - bottom * scale[1]))
    solid = alpha.solid(*inner) if inner[0] < inner[2] and inner[1] < inner[3] else None
    return _in_units(alpha, solid, scale) if solid else [left, bottom, 0, 0]


def _shown(alpha: opaque.Alpha, area: list[float], scale: tuple) -> list[float]:
    left, bottom, width, height = area
    box = (math.floor(left * scale[0]), math.floor(alpha.height - (bottom + height) * scale[1]),
           math.ceil((left + width) * scale[0]), math.ceil(alpha.height - bottom * scale[1]))
    shown = alpha.shown(*box)
    if shown is None:
        return [left, bottom, 0, 0]
    x0 = max(left, shown[0] / scale[0])
    x1 = min(left + width, shown[2] / scale[0])
    y0 = max(bottom, (alpha.height - shown[3]) / scale[1])
    y1 = min(bottom + height, (alpha.height - shown[1]) / scale[1])
    return [x0, y0, x1 - x0, y1 - y0]
