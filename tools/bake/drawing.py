"""Reads an SVG drawing, copying in what it borrows from other drawings.

A reference is href="/_lib/parts.svg#id" or url(/_lib/parts.svg#id), relative to the art folder.
An href without "#id" borrows the whole file.
"""

import copy
import re
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from .job import BakeError
from .sources import Sources

SVG = "{http://www.w3.org/2000/svg}"
ElementTree.register_namespace("", SVG.strip("{}"))
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")

_LIBRARY_NAME = re.compile(r"""["'(](/[^"'()#\s]+\.svg)""")
_HREF = re.compile(r"^(?=[/#])(/[^#]+\.svg)?(?:#(.+))?$")
_URL = re.compile(r"""url\(["']?(/[^#)]+\.svg)?#([^"')]+)["']?\)""")


class Libraries:
    """Tells which files a drawing borrows from, without parsing it."""

    def __init__(self, sources: Sources):
        self._sources = sources
        self._names: dict[Path, list[str]] = {}

    def used_by(self, drawing: Path) -> dict[str, Path]:
        """Directly or not, by the name that references give. Missing files are left out."""
        found = {}
        pending = [drawing]
        while pending:
            for name in self._named_in(pending.pop()):
                if name not in found and "art" + name in self._sources:
                    found[name] = self._sources["art" + name]
                    pending.append(found[name])
        return found

    def _named_in(self, file: Path) -> list[str]:
        if file not in self._names:
            text = file.read_text(encoding="utf-8", errors="replace")
            self._names[file] = sorted(set(_LIBRARY_NAME.findall(text)))
        return self._names[file]


def load(source: Path, libraries: dict[str, Path]) -> Element:
    """The drawing's root element, which needs no other file."""
    root = _parse(source)
    borrower = _Borrower(libraries)
    borrower.resolve(root, "")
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


def _local_id(library: str, name: str) -> str:
    return re.sub(r"\W", "_", library) + "-" + name


class _Borrower:
    """Collects borrowed elements, under ids that cannot clash with the drawing's own."""

    def __init__(self, files: dict[str, Path]):
        self.definitions = Element(SVG + "defs")
        self._files = files
        self._elements: dict[str, dict[str, Element]] = {}
        self._borrowed: set[str] = set()

    def resolve(self, top: Element, home: str) -> None:
        """Rewrites the references below an element of the library `home` ("" for the drawing)."""
        def href(match):
            return "#" + self._borrow(match[1] or home, match[2] or "")

        def url(match):
            return f"url({href(match)})"

        for element in top.iter():
            for name, value in element.items():
                is_href = name.endswith("href")
                element.set(name, _HREF.sub(href, value) if is_href else _URL.sub(url, value))
            if element.tag == SVG + "style":
                element.text = _URL.sub(url, element.text or "")

    def _borrow(self, library: str, name: str) -> str:
        if not library:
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
