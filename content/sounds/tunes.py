"""The three tunes."""
from .band import (
    BASS,
    CELESTA,
    CLARINET,
    DRUMS,
    FLUTE,
    GUITAR,
    HARP,
    KALIMBA,
    MARIMBA,
    MUSIC_BOX,
    PAN_FLUTE,
    PIANO,
    PIZZICATO,
    STRINGS,
    VIBRAPHONE,
    Pattern,
    Player,
    tune,
)

HELD = Pattern("123:4 123:4")


def meadow():
    """A stroll in G: verse, verse with an answering voice, bridge, verse, and a quiet walk back to the start."""
    opening = "D2 GA B2 dB | e2 dB G4 | E2 GA c2 ec | B2 AG A4 | "
    question = opening + "D2 GA B2 dB | g2 fe B4 | c2 BA E2 G2 | A6 z2"
    answer = opening + "D2 GA B2 dg | g2 fe B4 | c2 ec A2 FA | G6 z2"
    bridge = "e3 d c2 e2 | f3 e d2 A2 | B2 df f2 ed | e4 B4 | c3 B A2 c2 | d2 fa a2 gf | g2 e2 c2 e2 | d4 c2 A2"
    descant = "B,4 D4 | G4 E2 B,2 | C4 E4 | D4 F2 D2 | B,4 G4 | E4 G4 | E4 D2 C2 | B,6 z2"
    interlude = (
        "z2 eg e2 c2 | z2 dg d2 B2 | z2 ce c2 A2 | B2 d2 G4 | z2 eg e2 c2 | z2 Be g2 e2 | c2 A2 E2 A2 | F2 A2 d2 z2"
    )
    verse = "G Em C D G Em Am/D G"
    chords = ("G Em C D G Em Am D", verse, "C D Bm Em Am D C D7", verse, "C G Am G C Em Am D")
    picking, offbeat = Pattern("1 3 2 3 4 3 2 3"), Pattern("z:2 123 z z:2 123 123")
    stroll, shaker = Pattern("R:3 z F:2 R z"), Pattern("z:2 s z z:2 s s")
    return tune(
        "G",
        4,
        100,
        chords,
        [
            Player(MARIMBA, 127, 58, (question, None, None, answer, None)),
            Player(FLUTE, 84, 66, (None, answer, bridge, None, None)),
            Player(CLARINET, 60, 44, (None, descant, None, descant, None)),
            Player(CELESTA, 100, 78, (None, None, None, answer, interlude)),
            Player(GUITAR, 66, 84, (offbeat, offbeat, picking, offbeat, picking)),
            Player(STRINGS, 41, 50, (None, None, HELD, HELD, None)),
            Player(BASS, 80, 64, (stroll, stroll, Pattern("R:3 R F:2 R:2"), stroll, Pattern("R:6 F:2"))),
            Player(DRUMS, 92, 74, (None, shaker, shaker, shaker, None)),
        ],
        -5,
    )


def desert():
    """A caravan in D minor over hand drums, which opens into F major at the oasis."""
    theme = "D2 FG A3 A | G2 EG c2 BA | B3 A GF GB | A2 G^C E4 | D2 FA d3 d | e2 dc G2 AB | d2 BG A2 E^C | D6 z2"
    oasis = "c3 A f2 ed | e2 c2 G4 | B3 G d2 cB | A2 F2 D4 | F2 Bc d2 fd | c2 A2 F2 A2 | G2 Bd g2 fd | e4 ^c2 A2"
    echo = "z4 z dfd | e4 z4 | z4 z dfd | ^c4 z Ace | f4 z4 | z4 e2 c2 | B4 ^c4 | d2 Ad fd A2"
    road = "Dm C Bb A Dm C Gm/A Dm"
    sway, ripple = Pattern("1 z 3 123 z 3 123 z"), Pattern("1 2 3 4 3 5 4 3")
    tread, drums = Pattern("R:3 F:3 R:2"), Pattern("l z s o z h o s")
    return tune(
        "Dm",
        4,
        96,
        (road, road, "F C Gm Dm Bb F Gm A", road),
        [
            Player(KALIMBA, 108, 58, (theme, None, None, None)),
            Player(PAN_FLUTE, 92, 66, (None, theme, None, None)),
            Player(FLUTE, 84, 66, (None, None, oasis, None)),
            Player(CLARINET, 86, 60, (None, None, None, theme)),
            Player(VIBRAPHONE, 66, 40, (None, echo, None, echo)),
            Player(GUITAR, 62, 86, (sway, sway, ripple, sway)),
            Player(STRINGS, 41, 48, (None, None, HELD, HELD)),
            Player(BASS, 80, 64, (tread,) * 4),
            Player(DRUMS, 62, 70, (drums,) * 4),
        ],
        -5,
    )


def story():
    """A music-box waltz in F."""
    first = "A2 c2 f2 | e4 c2 | d3 e f2 | d4 B2 | c3 A F2 | G2 B2 d2 | c3 B A2 | G6"
    second = "A2 c2 f2 | e3 ^c A2 | d2 f2 a2 | g3 f d2 | c2 f2 A2 | G3 A G2 | F6 | z2 F2 A2"
    third = "B2 d2 f2 | g4 e2 | e2 c2 A2 | f4 d2 | B2 d2 g2 | e3 d c2 | d2 B2 F2 | G4 z2"
    rolling, held = Pattern("1 2 3 4 3 2"), Pattern("123:6")
    return tune(
        "F",
        3,
        80,
        ("F C Dm Bb F Gm C C", "F A7 Dm Bb F C F F", "Bb C Am Dm Gm C Bb C"),
        [
            Player(MUSIC_BOX, 100, 60, (first, second, None)),
            Player(PIANO, 92, 68, (first, second, third)),
            Player(FLUTE, 76, 54, (None, None, third)),
            Player(HARP, 54, 84, (rolling,) * 3),
            Player(STRINGS, 38, 46, (None, held, held)),
            Player(PIZZICATO, 74, 64, (Pattern("R:4 z:2"),) * 3),
        ],
        -6,
    )


TUNES = {"moren": meadow, "shamocheng": desert, "juqingbgm": story}
