# SPDX-License-Identifier: GPL-3.0-or-later
"""What the expanders that draw from the scenery libraries share."""

from pathlib import Path


def use(library: str, name: str, attributes: str = "") -> str:
    return f'<use href="/_scenery/{library}.svg#{name}" {attributes}/>'


def write_drawing(file: Path, width: int, height: int, markup: str) -> None:
    """Writes a picture whose shapes have the game's ink outline."""
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
        'stroke="#2b2147" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">\n'
        f"{markup}\n</svg>\n", encoding="utf-8")
