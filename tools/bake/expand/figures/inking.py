# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the shorthand of the figure drawings into plain SVG: classes, cords, patches, shade."""

import copy
import itertools
import re
from xml.etree.ElementTree import Element, SubElement

INK = "#2b2147"
OUTLINE = {"stroke": INK, "stroke-width": "10", "stroke-linejoin": "round",
           "stroke-linecap": "round", "paint-order": "stroke"}

_SHAPES = ("path", "ellipse", "circle", "rect")
_CORD_OUTLINE = 9
_SHADE = {"fill": "#6a1f6e", "opacity": ".16", "stroke": "none"}
_LIGHT_SHIFT = "translate(6 -9)"


class Inker:
    """Inks elements in place, by the classes of one style sheet."""

    def __init__(self, style_sheet: str):
        self._classes = {name: dict(rule.split(":") for rule in rules.split(";"))
                         for name, rules in re.findall(r"\.(\w+)\{(.*?)\}", style_sheet)}
        self._serial = itertools.count()

    def ink(self, group: Element, shaded: bool) -> None:
        children = list(group)
        group[:] = []
        for child, following in zip(children, [*children[1:], None]):
            if child.get("class") == "inside":
                continue
            patches = following if following is not None and _is_patches(following) else None
            group.extend(self._inked(child, patches, shaded))

    def _inked(self, element: Element, patches: Element | None, shaded: bool) -> list[Element]:
        style = element.attrib.pop("class", None)
        element.attrib = self._classes.get(style, {}) | element.attrib
        self.ink(element, shaded and style is None)
        if style == "cord":
            return [_cord_outline(element), element]
        layers = [element]
        if patches is not None:
            layers += self._clipped(patches, element)
        if shaded and style is None and element.tag in _SHAPES and element.get("fill") != "none":
            layers += self._shade(element)
        return layers

    def _clipped(self, patches: Element, shape: Element) -> list[Element]:
        clip = Element("clipPath", id=f"clip{next(self._serial)}")
        clip.append(copy.deepcopy(shape))
        inside = Element("g", self._classes["inside"] | {"clip-path": f"url(#{clip.get('id')})"})
        inside.extend(patches)
        self.ink(inside, shaded=False)
        return [clip, inside]

    def _shade(self, shape: Element) -> list[Element]:
        """The crescent that the shape leaves uncovered when it is moved towards the light."""
        mask = Element("mask", id=f"shade{next(self._serial)}", stroke="none")
        mask.append(_repainted(shape, {"fill": "#fff"}))
        SubElement(mask, "g", transform=_LIGHT_SHIFT).append(_repainted(shape, {"fill": "#000"}))
        shade = Element("g", mask=f"url(#{mask.get('id')})")
        shade.append(_repainted(shape, _SHADE))
        return [mask, shade]


def _is_patches(element: Element) -> bool:
    return element.get("class") == "inside"


def _repainted(shape: Element, paint: dict[str, str]) -> Element:
    return Element(shape.tag, shape.attrib | paint)


def _cord_outline(cord: Element) -> Element:
    width = float(cord.get("stroke-width")) + _CORD_OUTLINE
    return _repainted(cord, {"stroke": INK, "stroke-width": f"{width:g}"})
