"""The sound effects. The more often one is heard, the shorter and quieter it is.

Most keep to the notes G, A, C, D and E, which sit well with all three tunes and with each other.
"""
from pipeline import Score, Synth

from .band import (
    BASSOON,
    BELLS,
    CELESTA,
    FLUTE,
    GLOCKENSPIEL,
    HARP,
    HORN,
    MARIMBA,
    PIZZICATO,
    STRINGS,
    VIBRAPHONE,
    voice,
)


def _jingle(seconds, peak_db, tempo, *parts):
    """Each part is an instrument, its volume and its notes in semiquavers. The whole dies away within `seconds`."""
    abc = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n"
    abc += "".join(
        voice(number, program, volume) + notes + " z16 |\n" for number, (program, volume, notes) in enumerate(parts, 1)
    )
    return Score(
        abc, effects=f"highpass 90 treble -4 6k reverb 25 60 50 fade h 0.002 {seconds} {seconds * .5}", peak_db=peak_db
    )


def _blip(pitch, seconds, start=0, volume=1):
    """A struck note; "440/660" glides."""
    return f"synth {seconds} sine {pitch} fade q 0.003 fade l 0 {seconds} {seconds * .95:.3f} vol {volume} pad {start}"


def _coins(*strikes):
    return [
        _blip(pitch * overtone, 0.45, start, volume * share)
        for pitch, start, volume in strikes
        for overtone, share in ((1, 1), (2.76, 0.1))
    ]


def _whistle(start, seconds):
    return [
        f"synth {seconds} sine {pitch} fade h 0.03 {seconds} 0.08 vol {volume} pad {start}"
        for pitch, volume in ((587, 1), (784, 0.7), (1175, 0.15))
    ]


EFFECTS = {
    # Taps: a button, a shop, the station or factory, the town hall.
    "dianji": Synth([_blip("520/900", 0.13), _blip(1568, 0.05, volume=0.15)], peak_db=-11),
    "xuanshangdian": _jingle(0.6, -12, 170, (VIBRAPHONE, 100, "g e3"), (MARIMBA, 80, "G c3")),
    "ditiezhan": Synth(_whistle(0, 0.13) + _whistle(0.16, 0.26), "pad 0 0.15 reverb 20", -17),
    "shizhenf": _jingle(1.2, -12, 130, (BELLS, 90, "e2 c6"), (VIBRAPHONE, 80, "E2 C6")),
    # Money.
    "sajinbi": Synth(_coins((1568, 0, 0.8), (2093, 0.06, 1), (1760, 0.13, 0.45)), peak_db=-17),
    "huoqujinbi": Synth(
        _coins(
            (1047, 0, 1), (1319, 0.06, 0.9), (1568, 0.12, 0.9), (1319, 0.19, 0.5), (1760, 0.24, 0.7), (2093, 0.31, 0.8)
        ),
        "pad 0 0.15 reverb 25",
        -11,
    ),
    "AddDiamond": _jingle(1, -12, 240, (CELESTA, 100, "g c' e' g' a'4"), (GLOCKENSPIEL, 45, "z4 a4")),
    # Upgrades: goods, storage, a shop's new look, the station or factory.
    "shangpinshengji": _jingle(0.5, -11, 250, (MARIMBA, 110, "c e g2"), (CELESTA, 60, "z2 g2")),
    "shengjishangdianditie": _jingle(0.7, -8, 200, (MARIMBA, 110, "G, G, C E G2"), (PIZZICATO, 80, "C,4 [EG]2")),
    "shengjifangzi": _jingle(
        1.4, -6, 220, (MARIMBA, 100, "C z C z"), (HARP, 110, "z4 C E G c e g [ec']6"), (CELESTA, 80, "z8 z2 [gc']6")
    ),
    "chezhanshengji": _jingle(
        1.3, -8, 190, (MARIMBA, 105, "G, C E G z2 [Ec]4"), (FLUTE, 80, "z4 [dg] z [eg]3"), (PIZZICATO, 90, "C,4 z2 C,4")
    ),
    # Staff: arriving on a card, starting work, joining.
    "chuxian": Synth(
        [_blip("300/1100", 0.26), _blip(1047, 0.35, 0.09, 0.6), _blip(1568, 0.4, 0.15, 0.4)], "reverb 20", -13
    ),
    "dianzhangjob": _jingle(0.9, -11, 180, (PIZZICATO, 110, "G, C E z G2"), (CELESTA, 85, "z4 [eg]4")),
    "wanjiashengji": _jingle(
        1.9,
        -5,
        170,
        (CELESTA, 100, "G c e g2 e a2 [eg]8"),
        (HARP, 100, "[C,G,]3 [CE]3 [CA]2 [C,G,E]8"),
        (STRINGS, 60, "z8 [CEG]8"),
    ),
    # A new level, and the day's accounts.
    "shengji": _jingle(
        2,
        -6,
        150,
        (HORN, 95, "G, C E G2 E [EGc]6"),
        (GLOCKENSPIEL, 55, "G c e g2 e c'6"),
        (HARP, 100, "C,3 G,3 C E G c e g"),
    ),
    "jiesuan": _jingle(2, -9, 130, (VIBRAPHONE, 100, "g2 e2 d2 [Ec]8"), (HARP, 95, "[C,E]4 [G,,D]2 [C,G,]8")),
    # The bosses clear their throats.
    "bossboy": _jingle(1.2, -9, 140, (BASSOON, 115, "C, z G,, z C, E, G,3"), (PIZZICATO, 80, "C,2 G,,2 z2 C2")),
    "bossgirl": _jingle(1.3, -10, 160, (FLUTE, 95, "e g a z g c'3"), (HARP, 95, "C E G c e g4")),
}
