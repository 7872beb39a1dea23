# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures made from one figure, each as the text of an SVG file."""

import math

from . import geometry
from .figure import Figure
from .geometry import Box

_PORTRAIT_SIZE = 128
_PORTRAIT_SPAN = 156  # of the drawing, around the eyes
_PORTRAIT_EYES = (0.54, 0.58)
_BODY_SIZE = 256
_BODY_MARGIN = 4
_BODY_MAX_SCALE = 1.12
_SHEET_WIDTH = 512
_SHEET_GAP = 2


def whole(figure: Figure) -> str:
    """For other drawings to borrow: "figure" stands on the origin at its size in battle."""
    standing = figure.markup(figure.at_rest())
    group = f'<g id="figure" transform="scale({figure.scale})">{standing}</g>'
    return _file(figure, _BODY_SIZE, _BODY_SIZE, group)


def portrait(figure: Figure) -> str:
    x, y, span = *figure.parts["eyes"].joint, _PORTRAIT_SPAN
    if "face" in figure.settings:
        x, y, span = geometry.numbers(figure.settings["face"])
    left, top = x - span * _PORTRAIT_EYES[0], y - span * _PORTRAIT_EYES[1]
    size, middle = _PORTRAIT_SIZE, _PORTRAIT_SIZE / 2
    return _file(figure, size, size,
                 f'<rect width="{size}" height="{size}" fill="{figure.settings["tint"]}"/>'
                 f'<circle cx="{middle}" cy="{middle}" r="{middle - 2}" fill="#fff" opacity=".35"/>'
                 f'<g transform="scale({size / span:.4f}) translate({-left:.1f} {-top:.1f})">'
                 f'{figure.markup(figure.at_rest())}</g>')


def body(figure: Figure) -> str:
    """Every figure stands on the same line of a picture of the same size."""
    box = figure.box(figure.at_rest())
    room = _BODY_SIZE - 2 * _BODY_MARGIN
    scale = min(_BODY_MAX_SCALE * figure.scale, room / box.width, room / (box.height - _lift(box)))
    leftmost = _BODY_MARGIN - box.left * scale
    rightmost = _BODY_SIZE - _BODY_MARGIN - box.right * scale
    x = min(max(_BODY_SIZE / 2, leftmost), rightmost)
    y = _BODY_SIZE - _BODY_MARGIN - max(box.bottom, 0) * scale
    return _file(figure, _BODY_SIZE, _BODY_SIZE,
                 f'<g transform="translate({x:.1f} {y:.1f}) scale({scale:.4f})">'
                 f'{figure.markup(figure.at_rest())}</g>')


def sheet(figure: Figure) -> str:
    """The parts side by side in rows, each a sprite whose pivot is its joint."""
    scale = figure.scale
    boxes = {name: figure.box([part]) for name, part in figure.parts.items()}
    x = y = right = bottom = 0
    cells = []
    for name, box in sorted(boxes.items(), key=lambda item: -item[1].height):
        width, height = math.ceil(box.width * scale), math.ceil(box.height * scale)
        if x + width > _SHEET_WIDTH:
            x, y = 0, bottom
        part = figure.parts[name]
        pivot_x = (part.joint[0] - box.left) * scale / width
        pivot_y = 1 - (part.joint[1] - box.top) * scale / height
        cells.append(f'<view id="{sprite_name(name)}" viewBox="{x} {y} {width} {height}" '
                     f'data-pivot="{pivot_x:.4f} {pivot_y:.4f}"/>'
                     f'<g transform="translate({x} {y}) scale({scale}) '
                     f'translate({-box.left:.2f} {-box.top:.2f})">{figure.markup([part])}</g>\n')
        x += width + _SHEET_GAP
        right, bottom = max(right, x), max(bottom, y + height + _SHEET_GAP)
    return _file(figure, right, bottom, "".join(cells))


def sprite_name(part: str) -> str:
    """Differs from the part's name, which may also be the id of a shared element."""
    return f"part_{part}"


def _lift(box: Box) -> float:
    """How far a hovering figure is off the ground, as a negative y."""
    return min(box.bottom, 0)


def _file(figure: Figure, width: int, height: int, markup: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">'
            f'{figure.library.definitions_for(markup)}{markup}</svg>\n')
