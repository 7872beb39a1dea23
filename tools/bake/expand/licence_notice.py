# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the licence notice, with a line for each library of the list that the tests check."""

import csv
from pathlib import Path

INPUTS = ["templates/Dialog/_licence/**"]


def expand(content: Path, out: Path) -> None:
    library = content / "templates/Dialog/_licence"
    rows = csv.DictReader((library / "libraries.csv").read_text().splitlines())
    lines = "\\n".join(f"{row['name']} : {row['licence']}" for row in rows)
    frame = (library / "LicenseDlg.xml").read_text()
    notice = frame[frame.index("-->") + 4:] if frame.startswith("<!--") else frame
    folder = out / "templates/Dialog"
    folder.mkdir(parents=True)
    (folder / "LicenseDlg.xml").write_text(notice.replace("{libraries}", lines))
