# SPDX-License-Identifier: GPL-3.0-or-later
"""Bakes the program's icon for the desktop: a PNG at each size that icon themes ask for, and the
drawing itself, with all that it borrows, for the scalable size."""

from pathlib import Path
from xml.etree import ElementTree

from . import drawing, picture
from .job import output_file

SOURCE = "Desktop/Icon"  # below art/
FOLDER = "icons/"
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
SCALABLE = FOLDER + "scalable.svg"


def bake(folder: Path, files: drawing.Files) -> None:
    root = drawing.load(files)
    output_file(folder, SCALABLE).write_bytes(ElementTree.tostring(root, encoding="utf-8"))
    width, height = drawing.view_box(root)[2:]
    for size in SIZES:
        picture.render(root, size / max(width, height), output_file(folder, f"{FOLDER}{size}.png"))
