# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures sounds, and brings them to an even level as they are encoded."""

import math
import re
from dataclasses import dataclass
from pathlib import Path

from .job import BakeError, run

SAMPLE_RATE = 44100
WORKING_FORMAT = ("-e", "floating-point", "-b", "32")

# In dB below full scale. The ceiling leaves room for the overshoot of Vorbis.
MUSIC_AVERAGE = -21.0
EFFECT_LOUDEST = -15.0
PEAK_CEILING = -3.0

_VORBIS_QUALITY = 2


@dataclass(frozen=True)
class Levels:
    """In dB below full scale."""

    peak: float
    average: float
    loudest: float  # of the loudest twentieth of a second


def sox(*arguments) -> str:
    """Runs sox so that its noise, and so its output, is the same every time."""
    return run("sox", "-R", "-V1", "--single-threaded", *arguments)


def measure(sound: Path) -> Levels:
    whole = sox(sound, "-n", "stats")
    # The windowed figure needs a run-up, and a sound longer than its window.
    padded = sox(sound, "-n", "pad", "0.3", "0.3", "stats", "-w", "0.05")
    return Levels(_figure(whole, "Pk lev dB"), _figure(whole, "RMS lev dB"),
                  _figure(padded, "RMS Pk dB"))


def encode(sound: Path, gain: float, peak: float, ogg: Path) -> None:
    """Applies as much of the gain as the sound's peak allows."""
    sox(sound, "-C", _VORBIS_QUALITY, "--comment", "", ogg,
        "gain", f"{min(gain, PEAK_CEILING - peak):.2f}")


def _figure(report: str, label: str) -> float:
    match = re.search(rf"^{label}\s+(\S+)", report, re.MULTILINE)
    if not match or math.isinf(float(match[1])):
        raise BakeError("the sound is silent")
    return float(match[1])
