# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a figure's drawing and cuts it into its jointed parts."""

import copy
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from ...job import BakeError
from . import geometry
from .geometry import Box, Point
from .inking import OUTLINE, Inker

# Each part hangs on the one named beside it.
PARENTS = {"legBack": "rig", "legFront": "rig", "body": "rig", "tail": "body", "wing": "body",
           "offArm": "body", "head": "body", "crest": "head", "eyes": "head", "wince": "head",
           "arm": "body", "prop": "arm", "lamp": "prop", "shot": None}
_HIDDEN_AT_REST = ("wince", "shot")
_OUTLINE_ROOM = 7


@dataclass
class Part:
    name: str
    element: Element
    joint: Point
    points: list[Point]


class Library:
    """The faces, limbs, lanterns and paints that all figures share."""

    def __init__(self, file: Path):
        root = _parse(file)
        self.inker = Inker(root.findtext("style"))
        self.inker.ink(root.find("defs"), shaded=False)
        self.elements = {element.get("id"): element for element in root.find("defs")}

    def definitions_for(self, markup: str) -> str:
        found = {}
        pending = [markup]
        while pending:
            for name in re.findall(r"#([\w-]+)", pending.pop()):
                if name in self.elements and name not in found:
                    found[name] = ElementTree.tostring(self.elements[name], encoding="unicode")
                    pending.append(found[name])
        return f"<defs>{''.join(found.values())}</defs>"


class Figure:
    """One drawing: its parts from back to front, in the drawing's own units."""

    def __init__(self, file: Path, library: Library):
        root = _parse(file)
        self.name = file.stem
        self.library = library
        self.settings = {name.removeprefix("data-"): value for name, value in root.items()}
        self.scale = float(self.settings.get("scale", 1))
        self.parts: dict[str, Part] = {}
        try:
            for element in root:
                self._add(element)
        except (BakeError, KeyError) as error:
            raise BakeError(f"{file.name}: {error}") from error

    def at_rest(self) -> list[Part]:
        return [part for part in self.parts.values() if part.name not in _HIDDEN_AT_REST]

    def box(self, parts: list[Part]) -> Box:
        return Box.around([point for part in parts for point in part.points], _OUTLINE_ROOM)

    def markup(self, parts: list[Part]) -> str:
        group = Element("g", OUTLINE)
        group.extend(part.element for part in parts)
        return ElementTree.tostring(group, encoding="unicode")

    def _add(self, element: Element) -> None:
        name = element.attrib.pop("id", None)
        if name not in PARENTS:
            raise BakeError(f'"{name}" is not a part of a figure')
        joint = geometry.placed(element, [(0, 0)])[0]
        if "data-joint" in element.attrib:
            joint = tuple(geometry.numbers(element.attrib.pop("data-joint")))
        wince = _wince(element) if name == "eyes" else None
        self.library.inker.ink(element, shaded=True)
        points = geometry.outline(element, self.library.elements)
        self.parts[name] = Part(name, element, joint, points)
        if wince is not None:
            wince.set("data-joint", f"{joint[0]} {joint[1]}")
            self._add(wince)


def _wince(eyes: Element) -> Element:
    wince = copy.deepcopy(eyes)
    wince.set("id", "wince")
    for use in wince.iter("use"):
        use.set("href", re.sub(r"^#(eyes|glare|orb).*", r"#\1-hurt", use.get("href")))
    return wince


def _parse(file: Path) -> Element:
    try:
        root = ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{file.name} is not well-formed: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root
