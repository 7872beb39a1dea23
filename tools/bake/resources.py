# SPDX-License-Identifier: GPL-3.0-or-later
"""Decides what each source bakes to."""

import shutil
from pathlib import Path

from . import drawing, effect, icons, level, music, opaque, picture
from .job import Job, digest, file_digest, output_file
from .sources import Sources, is_library

FOLDER = "resources/"

_COPIED_TO = {"templates": FOLDER, "text": FOLDER, "scenes": FOLDER + "Scenes/",
              "tables": "tables/"}
_SOUND_BAKERS = {"abc": music, "sox": effect}


def plan(sources: Sources) -> list[Job]:
    libraries = drawing.Libraries(sources)
    jobs = []
    for name, source in sources.items():
        if is_library(name):
            continue
        kind, _, file_name = name.partition("/")
        path, _, extension = file_name.rpartition(".")
        if kind in _COPIED_TO:
            jobs.append(_plan_copy(source, _COPIED_TO[kind] + file_name))
        elif kind == "art" and extension == "svg":
            jobs.append(_plan_picture(source, path, libraries.files_of("/" + file_name)))
            if path == icons.SOURCE:
                jobs.append(_plan_icons(source, libraries.files_of("/" + file_name)))
        elif kind == "sound" and extension in _SOUND_BAKERS:
            jobs.append(_plan_sound(source, path, _SOUND_BAKERS[extension]))
    return jobs


def _code_digest(*modules) -> str:
    return digest(*(file_digest(module.__file__) for module in modules))


def _plan_copy(source: Path, output: str) -> Job:
    return Job(output, source, file_digest(source), _copy, (source, output), shared=False)


def _copy(folder: Path, source: Path, output: str) -> None:
    shutil.copyfile(source, output_file(folder, output))


def _plan_picture(source: Path, path: str, files: drawing.Files) -> Job:
    output = f"{FOLDER}{path}.png"
    copies = ["web/" + path.removeprefix("Web/") + ".png"] if path.startswith("Web/") else []
    key = digest(output, _code_digest(picture, drawing, opaque), *map(file_digest, files.values()))
    return Job(output, source, key, picture.bake, (files, output, copies))


def _plan_icons(source: Path, files: drawing.Files) -> Job:
    code = _code_digest(icons, picture, drawing)
    key = digest(icons.SCALABLE, code, *map(file_digest, files.values()))
    return Job(icons.SCALABLE, source, key, icons.bake, (files,))


def _plan_sound(source: Path, path: str, baker) -> Job:
    output = f"{FOLDER}{path}.ogg"
    key = digest(output, _code_digest(baker, level), file_digest(source))
    return Job(output, source, key, baker.bake, (source, output))
