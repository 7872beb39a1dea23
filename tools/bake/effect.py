# SPDX-License-Identifier: GPL-3.0-or-later
"""Bakes a sox recipe to an Ogg file.

Each line is a layer: sox effects that start from silence. The layers are mixed. The line
"mix EFFECTS" treats the mixture, and "level DB" sets it apart from the common level.
"""

import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from . import level
from .job import BakeError, output_file

# Sox clips between effects, so the layers are mixed well below full scale.
_LAYER_VOLUME = 0.1


@dataclass
class _Recipe:
    layers: dict[int, list[str]] = field(default_factory=dict)  # by line number
    mix: list[str] = field(default_factory=list)
    level: float = 0.0


def bake(folder: Path, source: Path, output: str) -> None:
    recipe = _read(source)
    with tempfile.TemporaryDirectory(prefix="bake-") as scratch:
        inputs = []
        for line, effects in recipe.layers.items():
            layer = Path(scratch, f"{line}.wav")
            _render_layer(line, effects, layer)
            inputs += ["-v", _LAYER_VOLUME, layer]
        mixture = Path(scratch, "mixture.wav")
        combine = ["-m"] if len(recipe.layers) > 1 else []
        level.sox(*combine, *inputs, mixture, *recipe.mix)
        levels = level.measure(mixture)
        gain = level.EFFECT_LOUDEST + recipe.level - levels.loudest
        level.encode(mixture, gain, levels.peak, output_file(folder, output))


def _read(source: Path) -> _Recipe:
    recipe = _Recipe()
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), start=1):
        match line.split():
            case []:
                pass
            case [first, *_] if first.startswith("#"):
                pass
            case ["mix", *effects]:
                recipe.mix += effects
            case ["level", decibels]:
                recipe.level = float(decibels)
            case effects:
                recipe.layers[number] = effects
    if not recipe.layers:
        raise BakeError("the recipe has no layer")
    return recipe


def _render_layer(line: int, effects: list[str], wav: Path) -> None:
    try:
        level.sox("-r", level.SAMPLE_RATE, "-c", 1, "-n", *level.WORKING_FORMAT, wav, *effects)
    except BakeError as error:
        raise BakeError(f"line {line}: {error}") from error
