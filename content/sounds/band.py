"""A small band that accompanies a written melody from its chord symbols. Lengths are in quavers."""
import re
from typing import NamedTuple

from pipeline import ContentError, Score

# General MIDI programs.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, BELLS = 0, 8, 9, 10, 11, 12, 14
GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 32, 45, 46, 49
HORN, BASSOON, CLARINET, FLUTE, PAN_FLUTE, KALIMBA = 60, 70, 71, 73, 75, 108
DRUMS = None

NOTE_NAMES = ("=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B")
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}
DRUM_KEYS = {"s": 70, "h": 62, "o": 63, "l": 64}  # shaker; muted, open and low conga
LOWEST_BASS, LOWEST_CHORD = 38, 53


class Player(NamedTuple):
    """One instrument, with what it plays in each section of the tune: an ABC melody, a Pattern or None."""

    program: int | None
    volume: int
    pan: int
    sections: tuple


class Pattern(NamedTuple):
    """A bar of accompaniment, as in "R:2 123 z". A word is what sounds together, and after a colon its length.

    R and F are the root and the fifth in the bass, 1 to 6 the chord's notes upwards, z a rest; see also DRUM_KEYS.
    """

    words: str


def _abc_note(pitch):
    name, octave = NOTE_NAMES[pitch % 12], pitch // 12 - 5
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def _pitch(sign, chord):
    if sign in DRUM_KEYS:
        return DRUM_KEYS[sign]
    letter, flattened, quality = re.fullmatch(r"([A-G])(b?)(m|7|)", chord).groups()
    root = NOTE_NAMES.index("=" + letter) - len(flattened)
    if sign in "RF":
        return LOWEST_BASS + (root + 7 * (sign == "F") - LOWEST_BASS) % 12
    # Every chord is folded into the same octave, so that the voices move by small steps.
    voicing = sorted(LOWEST_CHORD + (root + step - LOWEST_CHORD) % 12 for step in QUALITIES[quality])
    octave, index = divmod(int(sign) - 1, len(voicing))
    return voicing[index] + 12 * octave


def _accompany(pattern, bar, bar_length):
    chords, time, notes = bar.split("/"), 0, []
    for word in pattern.words.split():
        signs, _, length = word.partition(":")
        chord = chords[time * len(chords) // bar_length]
        notes.append(
            ("z" if signs == "z" else "[" + "".join(_abc_note(_pitch(sign, chord)) for sign in signs) + "]") + length
        )
        time += int(length or 1)
    if time != bar_length:
        raise ContentError(f"the pattern '{pattern.words}' does not fill a bar")
    return " ".join(notes)


def _section(part, chords, bar_length):
    bars = chords.split()
    if part is None:
        return " | ".join(f"z{bar_length}" for _ in bars)
    if isinstance(part, Pattern):
        return " | ".join(_accompany(part, bar, bar_length) for bar in bars)
    lengths = [sum(int(length or 1) for length in re.findall(r"[A-Ga-gz][,']*(\d*)", bar)) for bar in part.split("|")]
    if lengths != [bar_length] * len(bars):
        raise ContentError(f"the melody '{part}' does not fill {len(bars)} bars: {lengths}")
    return part


def voice(number, program, volume=100, pan=64):
    """The lines that open a voice of an ABC score."""
    instrument = "channel 10" if program is DRUMS else f"program {program}"
    settings = (instrument, f"control 7 {volume}", f"control 10 {pan}", "beat 84 76 66 2")
    return f"V:{number}\n" + "".join(f"%%MIDI {setting}\n" for setting in settings)


def tune(key, beats, tempo, chords, players, peak_db):
    """A loop. `chords` has a string for each section, with a symbol for each bar; "C/G" changes in mid-bar."""
    abc = f"X:1\nM:{beats}/4\nL:1/8\nQ:1/4={tempo}\nK:{key}\n"
    for number, player in enumerate(players, 1):
        abc += voice(number, player.program, player.volume, player.pan)
        abc += "".join(
            _section(part, section, 2 * beats) + " |\n" for part, section in zip(player.sections, chords, strict=True)
        )
    bars = sum(len(section.split()) for section in chords)
    return Score(abc, bars * beats * 60 / tempo, "highpass 45 treble -3 6k pad 0 2 reverb 38 60 70 80 12 -3", peak_db)
