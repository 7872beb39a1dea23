# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the room that a piece of SVG takes."""

import math
import re
from dataclasses import dataclass
from typing import Iterator
from xml.etree.ElementTree import Element

from ...job import BakeError

Point = tuple[float, float]

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
_POINTS_PER_COMMAND = {"m": 1, "l": 1, "q": 2, "t": 1, "c": 3, "s": 2}
_CURVE_STEPS = 8
_ELLIPSE_STEPS = 24


@dataclass(frozen=True)
class Box:
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points: list[Point], margin: float) -> "Box":
        xs, ys = zip(*points)
        return Box(min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)

    @property
    def width(self) -> float:
        return self.right - self.left

    @property
    def height(self) -> float:
        return self.bottom - self.top


def numbers(text: str) -> list[float]:
    return [float(number) for number in re.findall(_NUMBER, text)]


def outline(element: Element, library: dict[str, Element]) -> list[Point]:
    """Points along every shape in the element, in its parent's coordinates."""
    if element.tag == "mask" or "clip-path" in element.attrib or "mask" in element.attrib:
        return []
    if element.tag == "use":
        points = outline(library[element.get("href")[1:]], library)
    elif element.tag == "g":
        points = [point for child in element for point in outline(child, library)]
    else:
        points = _shape(element)
    return placed(element, points)


def placed(element: Element, points: list[Point]) -> list[Point]:
    """Takes points from the element's own coordinates to its parent's."""
    if element.tag == "use":
        points = _moved("translate", [_size(element, "x"), _size(element, "y")], points)
    for name, arguments in reversed(re.findall(r"(\w+)\((.*?)\)", element.get("transform", ""))):
        points = _moved(name, numbers(arguments), points)
    return points


def _moved(transform: str, values: list[float], points: list[Point]) -> list[Point]:
    if transform == "translate":
        return [(x + values[0], y + values[1]) for x, y in points]
    if transform == "scale":
        return [(x * values[0], y * values[-1]) for x, y in points]
    if transform == "rotate" and len(values) == 1:
        cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
        return [(x * cos - y * sin, x * sin + y * cos) for x, y in points]
    raise BakeError(f"a figure cannot use the transform {transform}{values}")


def _size(element: Element, name: str) -> float:
    return float(element.get(name, 0))


def _shape(element: Element) -> list[Point]:
    if element.tag == "path":
        return list(_path(element.get("d")))
    if element.tag == "rect":
        x, y, width, height = (_size(element, name) for name in ("x", "y", "width", "height"))
        return [(x, y), (x + width, y), (x, y + height), (x + width, y + height)]
    if element.tag in ("circle", "ellipse"):
        x, y, r, rx, ry = (_size(element, name) for name in ("cx", "cy", "r", "rx", "ry"))
        angles = [step * math.tau / _ELLIPSE_STEPS for step in range(_ELLIPSE_STEPS)]
        return [(x + (r or rx) * math.cos(at), y + (r or ry) * math.sin(at)) for at in angles]
    return []


def _path(data: str) -> Iterator[Point]:
    pen = start = handle = (0.0, 0.0)
    for command, values in _segments(data):
        kind = command.lower()
        if kind == "z":
            pen = handle = start
            continue
        curve = [pen, *_targets(command, values, pen)]
        if kind in "ts":
            curve.insert(1, (2 * pen[0] - handle[0], 2 * pen[1] - handle[1]))
        pen = curve[-1]
        handle = curve[-2] if kind in "qtcs" else pen
        if kind == "m":
            start = pen
        steps = range(1, _CURVE_STEPS + 1) if kind in "qtcs" else [_CURVE_STEPS]
        yield from (_along(curve, step / _CURVE_STEPS) for step in steps)


def _segments(data: str) -> Iterator[tuple[str, list[float]]]:
    """Each command with its own numbers; a repeated command is given once per repeat."""
    for command, text in re.findall(r"([a-zA-Z])([^a-zA-Z]*)", data):
        kind = command.lower()
        values = numbers(text)
        if kind == "z":
            yield command, values
            continue
        count = 1 if kind in "hv" else 2 * _POINTS_PER_COMMAND.get(kind, 0)
        if not count or not values or len(values) % count:
            raise BakeError(f'a figure cannot use the path command "{command}{text}"')
        for first in range(0, len(values), count):
            yield command, values[first:first + count]
            command = {"m": "l", "M": "L"}.get(command, command)


def _targets(command: str, values: list[float], pen: Point) -> list[Point]:
    x, y = pen if command.islower() else (0, 0)
    if command in "hH":
        return [(x + values[0], pen[1])]
    if command in "vV":
        return [(pen[0], y + values[0])]
    return [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]


def _along(curve: list[Point], t: float) -> Point:
    while len(curve) > 1:
        curve = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                 for (ax, ay), (bx, by) in zip(curve, curve[1:])]
    return curve[0]
