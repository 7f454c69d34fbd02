"""The looping music, in eighth notes. It stays below the sounds that are played over it."""

from tools.music import bass, bell, brass, drums, lead, loop, pad, pluck

LOUDNESS = -21

# Root, third and fifth; then the bass's root, fifth and octave.
_CHORDS = {
    "C": "C4 E4 G4 C2 G2 C3",
    "Dm": "D4 F4 A4 D2 A2 D3",
    "E": "B3 E4 G#4 E2 B2 E3",
    "Em": "B3 E4 G4 E2 B2 E3",
    "F": "A3 C4 F4 F2 C3 F3",
    "G": "B3 D4 G4 G2 D3 G3",
    "Gm": "Bb3 D4 G4 G2 D3 G3",
    "A": "A3 C#4 E4 A2 E3 A3",
    "Am": "A3 C4 E4 A2 E3 A3",
    "Bb": "Bb3 D4 F4 Bb2 F3 Bb3",
    "Eb": "Bb3 Eb4 G4 Eb2 Bb2 Eb3",
}


def _figure(pattern, chords):
    """One bar of the pattern for each chord: a, b and c stand for its notes, r, f and o for those of its bass."""
    bars = (pattern.translate(str.maketrans(dict(zip("abcrfo", _CHORDS[chord].split())))) for chord in chords.split())
    return " | ".join(bars)


def _rests(bars):
    return ". " * 8 * bars


def _lobby():
    """An easy march in C major."""
    chords = "C G Am F C G F G  F G Em Am F G C C"
    verse = """
        G4 - C5 D5 E5 - - G5 | D5 - - B4 G4 - - . | A4 - C5 D5 E5 - A5 G5 | F5 - E5 C5 A4 - - . |
        G4 - C5 D5 E5 - - G5 | B5 - A5 G5 D5 - - . | C5 - F5 E5 C5 - A4 C5 | D5 - - - - - . . | """
    chorus = """
        A4 - - C5 F5 - E5 - | D5 - - B4 G4 - A4 B4 | E5 - - D5 B4 - G4 B4 | C5 - B4 A4 E5 - - . |
        F5 - - E5 C5 - A4 C5 | D5 - - E5 F5 - D5 - | E5 - D5 - C5 - - - | - - - - . . . ."""
    return loop(
        108,
        (bell, verse + chorus, 0.45),
        (brass, _rests(8) + chorus, 0.45),
        (pluck, _figure("a c b c a c b c", chords), 0.25),
        (pad, _figure("a+b+c - - - - - - -", chords), 0.22),
        (bass, _figure("r - . r f - o f", chords), 0.45),
        (drums, "k h s h k kh s h " * 3 + "k h s h k s s s", 0.3),
    )


def _battle():
    """A gallop in A minor, whose middle leaves the stage to the guns."""
    chords = "Am Am F G Am Am F E  Dm Am Dm E Dm Am F E  F G C Am F G E E"
    theme = """
        A4 - . A4 C5 - E5 - | D5 C5 B4 C5 A4 - - . | F4 - A4 C5 F5 - E5 C5 | D5 - - B4 G4 - - . |
        A4 - . A4 C5 - E5 - | A5 - G5 E5 G5 - E5 . | F5 - E5 C5 A4 - C5 D5 | E5 - - - B4 - G#4 . | """
    middle = """
        D5 - - F5 - - A5 - | E5 - - - - - . . | D5 - - F5 - - A5 - | G#5 - - - E5 - . . |
        F5 - - E5 - - D5 - | C5 - - B4 - - A4 - | A4 - - C5 - - F5 - | E5 - - - - - . . | """
    climax = """
        C5 - - A4 C5 - F5 - | D5 - - B4 D5 - G5 - | E5 - G5 - E5 D5 C5 D5 | E5 - - - A4 - - . |
        F5 - - E5 F5 - A5 - | G5 - - F5 D5 - B4 D5 | E5 - - - G#5 - - - | B5 - - - E5 - . ."""
    return loop(
        140,
        (lead, theme + _rests(8) + climax, 0.42),
        (bell, _rests(8) + middle + _rests(8), 0.4),
        (brass, _rests(16) + climax, 0.3),
        (pluck, _figure("a+c . b a+c . b a+c b", chords), 0.22),
        (bass, _figure("r r o r r o r f", chords), 0.5),
        (drums, "kc h sh h kh kh sh h " + "kh h sh h kh kh sh h " * 6 + "kh h sh h s s t t", 0.38),
    )


def _boss():
    """Heavy steps in D minor, leaning on the half tone above."""
    chords = "Dm Dm Eb Dm Dm Dm Bb A  Gm Dm Eb Dm Gm Bb A A"
    threat = """
        D4 - - - - - A3 D4 | F4 - - E4 - - D4 - | Eb4 - - - G4 - Eb4 - | D4 - - - - - . . |
        D4 - - - - - F4 G4 | A4 - - G#4 - - A4 - | Bb4 - - - F4 - D4 - | E4 - - - C#4 - - . | """
    assault = """
        G4 - Bb4 - D5 - - Bb4 | A4 - - F4 D4 - F4 A4 | Bb4 - - G4 Eb5 - - - | D5 - - - A4 - - . |
        G4 - Bb4 - D5 - G5 - | F5 - - D5 Bb4 - D5 F5 | E5 - - - C#5 - - - | A4 - Bb4 - A4 - E4 -"""
    return loop(
        126,
        (brass, threat + assault, 0.65),
        (lead, _rests(8) + assault, 0.2),
        (pluck, _figure("c b a c b a c b", chords), 0.2),
        (pad, _figure("a+b+c - - - - - - -", chords), 0.2),
        (bass, _figure("r r . r r . o r", chords), 0.55),
        (drums, "kc . h k s . t h " + "k . h k s . t h " * 2 + "k . t t s t t t", 0.45),
    )


def build(out):
    for name, tune in {"login_bgm": _lobby, "battle_bgm": _battle, "boss_bgm": _boss}.items():
        out.sound(f"audio/{name}.mp3", tune().levelled(LOUDNESS))
