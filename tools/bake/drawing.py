# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an SVG drawing, copying in what it borrows from other drawings.

A reference is href="/_lib/parts.svg#id" or url(/_lib/parts.svg#id): from the art folder with a
leading slash, else from the file that holds it. An href without "#id" borrows the whole file.
"""

import copy
import posixpath
import re
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from .job import BakeError
from .sources import Sources

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG.strip("{}"))
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")

_REFERENCED_FILE = re.compile(r"""["'(]([^"'()#\s]+\.svg)""")
_HREF = re.compile(r"^(?=.)([^#]+\.svg)?(?:#(.+))?$")
_URL = re.compile(r"""url\(["']?([^#)]+\.svg)?#([^"')]+)["']?\)""")

# A drawing's file, then those it borrows from, each by its name from the art folder: "/a/b.svg".
Files = dict[str, Path]


class Libraries:
    """Tells which files a drawing borrows from, without parsing it."""

    def __init__(self, sources: Sources):
        self._sources = sources
        self._references: dict[str, list[str]] = {}

    def files_of(self, drawing: str) -> Files:
        """Missing libraries are left out."""
        names = [drawing]
        for name in names:
            names += [other for other in self._named_in(name)
                      if other not in names and "art" + other in self._sources]
        return {name: self._sources["art" + name] for name in names}

    def _named_in(self, name: str) -> list[str]:
        if name not in self._references:
            text = self._sources["art" + name].read_text(encoding="utf-8", errors="replace")
            written = set(_REFERENCED_FILE.findall(text))
            self._references[name] = sorted({_seen_from(name, other) for other in written})
        return self._references[name]


def load(files: Files) -> Element:
    """The drawing's root element, which needs no other file."""
    name, source = next(iter(files.items()))
    root = _parse(source)
    borrower = _Borrower(name, files)
    borrower.resolve(root, name)
    root.insert(0, borrower.definitions)
    return root


def view_box(element: Element) -> list[float]:
    """Left, top, width and height."""
    sides = [element.get(side, "").removesuffix("px") for side in ("width", "height")]
    box = numbers(element, "viewBox", " ".join(["0", "0", *sides]), count=4)
    if box[2] <= 0 or box[3] <= 0:
        raise BakeError(f"the viewBox of {element.get('id', 'the drawing')} is empty")
    return box


def numbers(element: Element, attribute: str, default: str, count: int) -> list[float]:
    try:
        values = [float(word) for word in element.get(attribute, default).replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"{attribute} of {element.get('id', 'the drawing')} needs {count} numbers")
    return values


def _parse(file: Path) -> Element:
    try:
        return ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{file.name} is not well-formed: {error}") from error


def _seen_from(home: str, reference: str) -> str:
    return posixpath.normpath(posixpath.join(posixpath.dirname(home), reference))


def _local_id(library: str, name: str) -> str:
    return re.sub(r"\W", "_", library) + "-" + name


class _Borrower:
    """Collects borrowed elements, under ids that cannot clash with the drawing's own."""

    def __init__(self, drawing: str, files: Files):
        self.definitions = Element(SVG + "defs")
        self._drawing = drawing
        self._files = files
        self._elements: dict[str, dict[str, Element]] = {}
        self._borrowed: set[str] = set()

    def resolve(self, top: Element, home: str) -> None:
        """Rewrites the references below an element of the file `home`."""
        def href(match):
            library = _seen_from(home, match[1]) if match[1] else home
            return "#" + self._borrow(library, match[2] or "")

        def url(match):
            return f"url({href(match)})"

        for element in top.iter():
            for name, value in element.items():
                is_href = name.endswith("href")
                element.set(name, _HREF.sub(href, value) if is_href else _URL.sub(url, value))
            if element.tag == SVG + "style":
                element.text = _URL.sub(url, element.text or "")

    def _borrow(self, library: str, name: str) -> str:
        if library == self._drawing:
            return name
        if library not in self._elements:
            self._open(library)
        local_id = _local_id(library, name)
        if local_id not in self._borrowed:
            if local_id not in self._elements[library]:
                raise BakeError(f'{library} has no element "{name}"')
            self._borrowed.add(local_id)
            self._take(self._elements[library][local_id], library)
        return local_id

    def _open(self, library: str) -> None:
        if library not in self._files:
            raise BakeError(f"there is no drawing {library}")
        root = _parse(self._files[library])
        root.set("id", "")
        elements = self._elements[library] = {}
        for element in root.iter():
            if "id" in element.attrib:
                element.set("id", _local_id(library, element.get("id")))
                elements[element.get("id")] = element
        for style in root.iter(SVG + "style"):
            self._take(style, library)

    def _take(self, element: Element, library: str) -> None:
        own = copy.deepcopy(element)
        self.definitions.append(own)
        self.resolve(own, library)
