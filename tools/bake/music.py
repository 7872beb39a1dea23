# SPDX-License-Identifier: GPL-3.0-or-later
"""Bakes a tune in ABC notation to an Ogg file.

A tune loops without a seam: it is cut at its last bar line, and what still rings there is mixed
into its start. A tune with the line "% once" is a jingle, and rings out instead.
"""

import re
import tempfile
from pathlib import Path

from . import level
from .job import BakeError, output_file, run

_SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
_SYNTH_SETTINGS = ["synth.dynamic-sample-loading=1", "synth.chorus.active=0",
                   "synth.reverb.room-size=0.5", "synth.reverb.level=0.6", "synth.gain=0.2"]
_ONCE = re.compile(r"^% once\s*$", re.MULTILINE)
_COMPLAINT = re.compile(r"^(?:Error|Warning).*", re.MULTILINE)
_UNEVEN_VOICES = re.compile(r"Track \d+ is .* long")
_SET_TEMPO = re.compile(rb"\xff\x51\x03(...)", re.DOTALL)
_TRACK_END = re.compile(r"^Time=(\d+) +Meta event, end of track", re.MULTILINE)
_TICKS_PER_QUARTER = 480
_TICKS_PER_EIGHTH = _TICKS_PER_QUARTER // 2


def bake(folder: Path, source: Path, output: str) -> None:
    with tempfile.TemporaryDirectory(prefix="bake-") as scratch:
        midi = Path(scratch, "tune.mid")
        played = Path(scratch, "played.wav")
        finished = Path(scratch, "finished.wav")
        is_jingle = bool(_ONCE.search(source.read_text(encoding="utf-8")))
        _compile(source, midi, is_jingle)
        _play(midi, played)
        if is_jingle:
            level.sox(played, finished, "reverse", "silence", 1, 0.01, "-66d", "reverse")
            levels = level.measure(finished)
            gain = level.EFFECT_LOUDEST - levels.loudest
        else:
            _fold(played, _length_in_samples(midi), finished)
            levels = level.measure(finished)
            gain = level.MUSIC_AVERAGE - levels.average
        level.encode(finished, gain, levels.peak, output_file(folder, output))


def _compile(source: Path, midi: Path, is_jingle: bool) -> None:
    # A bar of the wrong length is only a warning to abc2midi, but it puts the voices out of step.
    complaints = _COMPLAINT.findall(run("abc2midi", source, "-o", midi))
    if is_jingle:
        complaints = [line for line in complaints if not _UNEVEN_VOICES.search(line)]
    if complaints or not midi.exists():
        raise BakeError("\n".join(complaints) or "there is no tune in it")


def _play(midi: Path, wav: Path) -> None:
    settings = [word for setting in _SYNTH_SETTINGS for word in ("-o", setting)]
    # The synthesizer's sound library would otherwise leave a folder of its own in the home.
    run("fluidsynth", "-niq", *settings, "-r", level.SAMPLE_RATE, "-O", "float", "-F", wav,
        _SOUND_FONT, midi, env={"PULSE_RUNTIME_PATH": str(wav.parent)})


def _length_in_samples(midi: Path) -> int:
    tempos = set(_SET_TEMPO.findall(midi.read_bytes()))
    if len(tempos) != 1:
        raise BakeError("a looping tune keeps one tempo")
    seconds_per_quarter = int.from_bytes(tempos.pop(), "big") / 1e6
    # A track ends a few ticks after its last bar line.
    ticks = max(int(time) for time in _TRACK_END.findall(run("mftext", midi)))
    quarters = round(ticks / _TICKS_PER_EIGHTH) / 2
    return round(quarters * seconds_per_quarter * level.SAMPLE_RATE)


def _fold(played: Path, samples: int, loop: Path) -> None:
    tail = played.with_name("tail.wav")
    level.sox(played, tail, "trim", f"{samples}s")
    level.sox("-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, f"{samples}s")
