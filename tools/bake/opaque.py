# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds where a baked picture is not transparent, so that a sprite draws only that part of its
rectangle, and a large rectangle where it is wholly opaque, which hides what lies behind it. Reads
the PNGs that rsvg-convert writes: 8 bits a channel, not interlaced."""

import re
import struct
import zlib
from pathlib import Path

from .job import BakeError

# Transparent pixels kept around what shows. Filtering reads a texel beyond each edge, and a copy
# halved twice reads four pixels as one, so drawing less than this margin could change a pixel.
MARGIN = 8

# The solid rectangle is sought in squares of this many pixels, each opaque throughout; the game
# keeps further away from its edges than this anyway.
SOLID_STEP = 4
_OPAQUE_RUN = re.compile(b"\xff+")

_CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type
_ALPHA = {4: 1, 6: 3}


class Alpha:
    """The opacity of each pixel, a row of bytes from the top, or None for an opaque picture."""

    def __init__(self, png: Path):
        self.width, self.height, colour_type, data = _read(png)
        self.rows = _alpha_rows(data, self.width, self.height, colour_type)

    def shown(self, left: int, top: int, right: int, bottom: int) -> tuple | None:
        """The bounds of the pixels that show within a box of pixels from the top left, right and
        bottom exclusive, with the margin and within the box; None when nothing shows."""
        if self.rows is None:
            return left, top, right, bottom
        first, last, rows = right, left, []
        for y in range(max(top, 0), min(bottom, self.height)):
            row = self.rows[y][left:right]
            kept = row.lstrip(b"\0")
            if kept:
                rows.append(y)
                first = min(first, left + len(row) - len(kept))
                last = max(last, left + len(row.rstrip(b"\0")))
        if not rows:
            return None
        return (max(left, first - MARGIN), max(top, rows[0] - MARGIN),
                min(right, last + MARGIN), min(bottom, rows[-1] + 1 + MARGIN))


    def solid(self, left: int, top: int, right: int, bottom: int) -> tuple | None:
        """The largest rectangle of wholly opaque pixels that the squares of SOLID_STEP pixels from
        the box's top left make within it, as the box; None when there is none."""
        left, top = max(left, 0), max(top, 0)
        right, bottom = min(right, self.width), min(bottom, self.height)
        if self.rows is None:
            return (left, top, right, bottom) if left < right and top < bottom else None
        columns = (right - left) // SOLID_STEP
        if columns <= 0:
            return None
        heights, best, best_area = [0] * columns, None, 0
        for row in range((bottom - top) // SOLID_STEP):
            y = top + row * SOLID_STEP
            squares = self._opaque_squares(left, y, columns)
            heights = [height + 1 if opaque else 0 for height, opaque in zip(heights, squares)]
            first, last, height = _largest_bar_rectangle(heights)
            if (last - first) * height > best_area:
                best_area = (last - first) * height
                best = (left + first * SOLID_STEP, y + (1 - height) * SOLID_STEP,
                        left + last * SOLID_STEP, y + SOLID_STEP)
        return best

    def _opaque_squares(self, left: int, top: int, columns: int) -> bytes:
        """For each square of a row of them, 1 when all its pixels are opaque, else 0."""
        together = -1
        for y in range(top, top + SOLID_STEP):
            opaque = bytearray(columns)
            for run in _OPAQUE_RUN.finditer(self.rows[y], left, left + columns * SOLID_STEP):
                first = -(-(run.start() - left) // SOLID_STEP)
                last = (run.end() - left) // SOLID_STEP
                opaque[first:last] = b"\1" * max(0, last - first)
            together &= int.from_bytes(opaque, "little")
        return together.to_bytes(columns, "little")


def _largest_bar_rectangle(heights: list[int]) -> tuple:
    """The columns and the height of the largest rectangle under the bars."""
    best, stack = (0, 0, 0), []
    for at, height in enumerate(heights + [0]):
        start = at
        while stack and stack[-1][1] >= height:
            start, taller = stack.pop()
            if (at - start) * taller > (best[1] - best[0]) * best[2]:
                best = (start, at, taller)
        stack.append((start, height))
    return best


def _read(png: Path) -> tuple:
    data = png.read_bytes()
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(
                ">IIBBBBB", data[at + 8:at + 8 + length])
        elif kind == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    if depth != 8 or interlace or colour_type not in _CHANNELS:
        raise BakeError(f"{png.name} is not a PNG of 8 bits a channel")
    return width, height, colour_type, zlib.decompress(b"".join(chunks))


def _alpha_rows(data: bytes, width: int, height: int, colour_type: int) -> list | None:
    if colour_type not in _ALPHA:
        return None
    step = _CHANNELS[colour_type]
    stride = width * step
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = _unfilter(data[start], bytearray(data[start + 1:start + 1 + stride]), above, step)
        rows.append(bytes(row[_ALPHA[colour_type]::step]))
        above = row
    return rows


def _unfilter(kind: int, row: bytearray, above: bytearray, step: int) -> bytearray:
    if kind == 1:
        for x in range(step, len(row)):
            row[x] = (row[x] + row[x - step]) & 255
    elif kind == 2:
        row = bytearray(((a + b) & 255) for a, b in zip(row, above))
    elif kind == 3:
        for x in range(len(row)):
            left = row[x - step] if x >= step else 0
            row[x] = (row[x] + ((left + above[x]) >> 1)) & 255
    elif kind == 4:
        for x in range(len(row)):
            left = row[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            row[x] = (row[x] + _paeth(left, above[x], corner)) & 255
    return row


def _paeth(left: int, up: int, corner: int) -> int:
    guess = left + up - corner
    to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner
