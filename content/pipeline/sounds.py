"""Sounds: an ABC score or a sox recipe in, normalised Ogg out."""
import dataclasses
import pathlib
import shlex
import tempfile

from .errors import ContentError
from .files import run_tool

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
FLOAT_SAMPLES = ("-e", "floating-point", "-b", "32")
TRIM_SILENT_TAIL = "reverse silence 1 0.005 0.1% reverse".split()


def _sox(folder, *arguments):
    run_tool("sox", "-R", "-V1", *arguments, folder=folder)


def _encode(folder, source, peak_db, *effects):
    _sox(folder, source, "-C", "3", "--comment", "", "sound.ogg", *effects, "norm", peak_db)
    return (folder / "sound.ogg").read_bytes()


@dataclasses.dataclass(frozen=True)
class Score:
    """Music in ABC notation, played on General MIDI instruments (`%%MIDI program N`).

    loop_seconds: the exact length of a loop. What rings on past it is laid over the start, so the seam is not heard.
    effects:      sox effects for the whole recording.
    peak_db:      the loudest sample.
    """
    abc: str
    loop_seconds: float | None = None
    effects: str = ""
    peak_db: float = -3

    def recipe(self):
        return repr(self)

    def render(self):
        with tempfile.TemporaryDirectory() as name:
            folder = pathlib.Path(name)
            self._record(folder)
            if self.loop_seconds is None:
                return _encode(folder, "take.wav", self.peak_db, *TRIM_SILENT_TAIL)
            length = f"{round(self.loop_seconds * RATE)}s"
            _sox(folder, "take.wav", "tail.wav", "pad", 0, length, "trim", length)
            _sox(folder, "-m", "take.wav", "tail.wav", "loop.wav", "trim", 0, length)
            return _encode(folder, "loop.wav", self.peak_db)

    def _record(self, folder):
        (folder / "score.abc").write_text(self.abc.strip() + "\n")
        report = run_tool("abc2midi", "score.abc", "-o", "score.mid", folder=folder).decode()
        if "Error" in report:
            raise ContentError(report.strip())
        run_tool("fluidsynth", "-niq", "-g", "0.5", "-r", RATE, "-O", "float", "-F", "dry.wav", SOUND_FONT, "score.mid",
                 folder=folder)
        _sox(folder, "dry.wav", "take.wav", "norm", -9, *shlex.split(self.effects))


@dataclasses.dataclass(frozen=True)
class Synth:
    """A sound made by sox. Each layer is a chain of effects, as in "synth 0.1 sine 880 fade 0 0.1 0.08 pad 0.05".

    The layers (one string, or several to be mixed) then go through `effects` together.
    """
    layers: str | tuple | list
    effects: str = ""
    peak_db: float = -3

    def recipe(self):
        return repr(self)

    def render(self):
        layers = [self.layers] if isinstance(self.layers, str) else self.layers
        with tempfile.TemporaryDirectory() as name:
            folder = pathlib.Path(name)
            takes = [f"layer{index}.wav" for index in range(len(layers))]
            for take, layer in zip(takes, layers):
                _sox(folder, "-r", RATE, "-c", 1, "-n", *FLOAT_SAMPLES, take, *shlex.split(layer))
            _sox(folder, *(["-m"] if len(takes) > 1 else []), *takes, "mix.wav", "norm", -9, *shlex.split(self.effects))
            return _encode(folder, "mix.wav", self.peak_db)
