# SPDX-License-Identifier: GPL-3.0-or-later
"""The battle template of one figure: its parts jointed together, its clips and its weapon."""

import copy
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from . import geometry
from .figure import PARENTS, Figure
from .pictures import sprite_name

_UNITS_PER_WORLD_UNIT = 100
_FIRST_ENEMY = 10001
_FOLK_HIT, _INK_HIT = "2", "6"
# All parts share one sorting order, so that figures never interleave; z orders them.
_Z_STEP = 0.001
_OBJECT_NAMES = {"body": "main_body"}
_ICON_RISE = 0.3
_SHADOW_SHARE = 0.8


class Armoury:
    """What each unit attacks with. One that is not listed strikes where it stands."""

    def __init__(self, file: Path):
        root = ElementTree.parse(file).getroot()
        self._plain = root.find("plain")
        self._weapons = {unit: weapon for weapon in root.iter("weapon")
                         for unit in weapon.get("units").split()}
        self._cues = {cues.get("name"): cues for cues in root.findall("cues")}

    def weapon_of(self, unit: str) -> Element:
        return copy.deepcopy(self._weapons.get(unit, self._plain))

    def cues_for(self, weapon: Element) -> list[Element]:
        return [copy.deepcopy(cue) for name in weapon.get("cues").split()
                for cue in self._cues[name]]


def unit(figure: Figure, armoury: Armoury) -> str:
    weapon = armoury.weapon_of(figure.name)
    root = Element("include", _measures(figure), template="Figure/Unit", name=f"unit_{figure.name}",
                   id=figure.name,
                   hitEffect=_INK_HIT if int(figure.name) >= _FIRST_ENEMY else _FOLK_HIT)
    animation = SubElement(root, "override", object="Animation")
    animation.append(_animator(figure, armoury.cues_for(weapon)))
    for element in weapon:
        (animation if element.tag.startswith("Tween") else root).append(element)

    shot = weapon.get("shot")
    if shot:
        holder = SubElement(root, "override", object="shot_sprite")
        SubElement(holder, "SpriteRenderer", sprite=_sprite(figure, shot))
    root.extend(_rig(figure))
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="unicode") + "\n"


def _measures(figure: Figure) -> dict[str, str]:
    box = figure.box(figure.at_rest())
    middle = (box.top + box.bottom) / 2
    muzzle = geometry.numbers(figure.settings.get("muzzle", f"{box.right} {middle}"))
    size = figure.scale / _UNITS_PER_WORLD_UNIT
    width = figure.box([figure.parts["body"]]).width * _SHADOW_SHARE
    return {"muzzle": _world(figure, *muzzle), "center": _world(figure, 0, middle),
            "top": f"0 {-box.top * size + _ICON_RISE:.2f}", "shadow": f"{width * size:.2f}"}


def _animator(figure: Figure, cues: list[Element]) -> Element:
    animator = Element("Animator")
    controller = SubElement(animator, "controller", extends="Animation/Fighter")
    gait = figure.settings.get("gait", "walk")
    if gait == "fly":
        SubElement(controller, "clip", {"name": "idle", "from": "Animation/Gaits#hover"})
    SubElement(controller, "clip", {"name": "run", "from": f"Animation/Gaits#{gait}"})
    move = f"Animation/Attacks#{figure.settings['attack']}"
    attack = SubElement(controller, "clip", {"name": "attack", "from": move, "next": "idle"})
    attack.extend(cues)
    return animator


def _rig(figure: Figure) -> list[Element]:
    names = [name for name in figure.parts if PARENTS[name]]
    places = {"rig": (0, 0, 0)}
    objects = {"rig": Element("rig")}
    for index, name in enumerate(names):
        places[name] = (*figure.parts[name].joint, (len(names) - index) * _Z_STEP)
        objects[name] = Element("object", name=_OBJECT_NAMES.get(name, name))
        SubElement(objects[name], "SpriteRenderer", sprite=_sprite(figure, name), sortingOrder="1")

    for name in names:
        parent = PARENTS[name]
        while parent not in objects:
            parent = PARENTS[parent]
        x, y, z = (own - other for own, other in zip(places[name], places[parent]))
        objects[name].set("at", f"{_world(figure, x, y)} {z:.3f}")
        objects[parent].append(objects[name])
    objects["wince"].set("active", "false")
    return list(objects["rig"])


def _sprite(figure: Figure, part: str) -> str:
    return f"AB/Parts/Units/parts_{figure.name}#{sprite_name(part)}"


def _world(figure: Figure, x: float, y: float) -> str:
    size = figure.scale / _UNITS_PER_WORLD_UNIT
    return f"{x * size:.3f} {-y * size:.3f}"
