# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs each resource under AB/ into a downloadable archive, and lists the archives."""

import functools
import json
import posixpath
import re
import zipfile
from dataclasses import dataclass
from pathlib import Path

from . import resources
from .job import Job, digest, file_digest, output_file
from .oven import Oven

_PACKED = "AB/"
_ONLY_AS_DEPENDENCY = "AB/Parts/"
_MUSIC = "AB/Sound/Bgm/"
_CATALOGUE = "tables/title/asset_bundle_android.json"
_CATALOGUE_PREFIX = "Assets/ABResource/Resources/"
# What may be an archive's main file, in order of preference, and how the catalogue names it.
_CATALOGUE_EXTENSIONS = {".xml": ".prefab", ".png": ".png", ".ogg": ".wav"}
_COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
_REFERENCE = re.compile(r"""(?<![\w/])AB/[^#,;"'<\s]+""")
_FIXED_DATE = (1980, 1, 1, 0, 0, 0)
_VERSION_MASK = 0x7FFFFFFF


@dataclass(frozen=True)
class Archive:
    """One row of the catalogue, and the job that packs it."""

    catalogue_path: str
    version: int
    job: Job


def plan(jobs: list[Job], oven: Oven) -> list[Archive]:
    """The jobs are the resources', already baked."""
    makers: dict[str, dict[str, Job]] = {}  # by resource path, then by extension
    for job in jobs:
        if job.name.startswith(resources.FOLDER + _PACKED):
            path, extension = posixpath.splitext(job.name.removeprefix(resources.FOLDER))
            if extension in _CATALOGUE_EXTENSIONS:
                makers.setdefault(path, {})[extension] = job
    return [_plan_archive(path, makers, oven)
            for path in sorted(makers) if not path.startswith(_ONLY_AS_DEPENDENCY)]


def plan_catalogue(archives: list[Archive], out: Path) -> Job:
    rows = [{"id": number, "platform": "android", "version": archive.version,
             "path": archive.catalogue_path, "filesize": (out / archive.job.name).stat().st_size}
            for number, archive in enumerate(archives, start=1)]
    text = json.dumps({"field": rows}, separators=(",", ":"))
    return Job(_CATALOGUE, "the archive list", digest(text), _write_catalogue, (text,),
               shared=False)


def _plan_archive(path: str, makers: dict[str, dict[str, Job]], oven: Oven) -> Archive:
    extension = next(known for known in _CATALOGUE_EXTENSIONS if known in makers[path])
    members = [job for needed in _closure(path, makers) for job in makers[needed].values()]
    files = {output.removeprefix(resources.FOLDER) for job in members
             for output in oven.outputs(job)}
    manifest = [path + extension, *sorted(files - {path + extension})]
    key = digest(file_digest(__file__), *manifest, *sorted(job.key for job in members))
    name = f"archives/{path}.zip"
    job = Job(name, makers[path][extension].source, key, _pack,
              (name, oven.out / resources.FOLDER, manifest), shared=False)
    listed_as = ".mp3" if path.startswith(_MUSIC) else _CATALOGUE_EXTENSIONS[extension]
    return Archive(_CATALOGUE_PREFIX + path + listed_as, int(key, 16) & _VERSION_MASK, job)


def _closure(path: str, makers: dict[str, dict[str, Job]]) -> list[str]:
    """The resource, and every packed resource that its template names, directly or not."""
    found = [path]
    for current in found:
        template = makers[current].get(".xml")
        if template:
            found += [name for name in _references(template.source)
                      if name in makers and name not in found]
    return found


@functools.cache
def _references(template: Path) -> list[str]:
    text = _COMMENT.sub("", template.read_text(encoding="utf-8", errors="replace"))
    return sorted(set(_REFERENCE.findall(text)))


def _pack(folder: Path, name: str, baked: Path, manifest: list[str]) -> None:
    contents = {"manifest.txt": "".join(file + "\n" for file in manifest).encode()}
    contents |= {file: (baked / file).read_bytes() for file in manifest}
    with zipfile.ZipFile(output_file(folder, name), "w") as archive:
        for file, data in contents.items():
            is_compressed = file.endswith((".png", ".ogg"))
            method = zipfile.ZIP_STORED if is_compressed else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(file, _FIXED_DATE), data, method)


def _write_catalogue(folder: Path, text: str) -> None:
    output_file(folder, _CATALOGUE).write_text(text, encoding="utf-8")
