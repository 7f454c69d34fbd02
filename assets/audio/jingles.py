"""Announcements and the tanks' signatures. Good news rises, bad news falls, and warnings swing between two notes."""

from tools.music import bass, bell, brass, chime, drums, jingle, lead, pad, pluck

LOUDNESS = -15
SIGNAL_LOUDNESS = -19

# Name: (seconds for each step, tracks...).
_SIGNALS = {
    "time_count": (0.09, (lead, "A5", 1)),
    "ui_reward": (0.05, (chime, "G5 C6 E6 G6", 1), (bell, ". . . C7", 0.3)),
}

_ANNOUNCEMENTS = {
    "game_start": (
        0.11,
        (brass, "G4 . G4 G4 C5 - G4 C5 E5+G5+C5 - - - -", 1),
        (bass, "C3 . . . C3 . . . C3 - - - -", 0.8),
        (drums, "s . s s k . s s kc", 0.7),
    ),
    "30s": (0.12, (bell, "E6 C6 E6 C6 . . E6 C6 E6 C6", 1), (drums, "h h h h h h h h h h", 0.6)),
    "first_kill": (0.1, (brass, "D4+A4 . D4+A4 F4+C5 - A4+D5+F5 - - - -", 1), (drums, "k . k t . kc", 1)),
    "target_destroyed": (0.08, (pluck, "G4 C5+G5 - -", 1), (drums, "s k", 0.5)),
    "self_destroyed": (0.14, (lead, "E4 Eb4 D4 A3 - - -", 1), (bass, ". . . A2 - - -", 0.8)),
    "elite_appearing": (0.2, (brass, "E3+B3 - F3+C4 - " * 2 + "E3+Bb3 - -", 1), (drums, "k . t . k . t t kc", 1)),
    "elite_congratulation": (0.09, (brass, "E4 B4 . A4 B4 E5+G#4+B4 - - -", 1), (bell, ". . . . . E6 G#6 B6", 0.5)),
    "tower_alert": (0.13, (lead, "A5 - Eb5 - A5 - Eb5 - A5 - Eb5 -", 1)),
    "tower_congratulation": (0.1, (brass, ". . . F4+C5 - Bb4+D5 - C5+F5+A5 - - -", 1), (drums, "t t t k . k . kc", 1)),
    "chaos_congratulation": (0.09, (bell, "D5 F#5 A5 D6 . A5 D6+F#6 - -", 1), (pad, "D4+A4 - - - - - - - - -", 0.8)),
    "chaos_encourage": (0.12, (pluck, "A4 A4 C5 . B4 B4 D5 . E5 -", 1), (drums, "k . s . k . s . ks", 0.4)),
    "team_congratulation": (0.11, (lead, "G4+B4 A4+C5 B4+D5 - G4+B4 D5+G5 - - -", 1), (drums, "k . s . s kc", 0.7)),
    "team_encourage": (0.12, (brass, "D4 - G4 . D4 G4 A4+D5 - -", 1), (drums, "s s k . s s k", 0.6)),
    "win": (
        0.12,
        (brass, "G4 C5 E5 G5 - E5 F5 - A5 - B5 - C6 - - - - - -", 1),
        (brass, ". . . C4+E4 - - F4+A4 - - - G4+D5 - E4+G4+C5 - - - - - -", 0.5),
        (bass, ". . . C3 - - F2 - - - G2 - C3 - - - - - -", 0.8),
        (bell, ". . . . . . . . . . . . C6 E6 G6 C7", 0.35),
        (drums, "s s s k . . k . s . s s kc", 0.6),
    ),
    "fail": (
        0.2,
        (brass, "G4 - F4 - Eb4 - D4 - C4 - - - -", 1),
        (pad, "C4+Eb4 - - - Ab3+C4 - G3+B3 - Eb3+G3 - - - -", 0.7),
        (bass, "C3 - - - F2 - G2 - C2 - - - -", 0.7),
    ),
    "draw": (0.16, (brass, "C5 - G4 - C5 - G4 - A4+D5 - - - -", 1), (bass, "C3 - - - C3 - - - G2 - - - -", 0.8)),
    "end": (
        0.13,
        (brass, "D5 . D5 . A4 B4 C#5 - D5+F#4+A4 - - - - -", 1),
        (bass, "D3 . D3 . A2 - - - D2 - - - - -", 0.8),
        (drums, "k . k . t t s s kc", 0.7),
    ),
}

_SIGNATURES = {
    "voice_ironside": (0.11, (brass, "C4 . C4 G4 - E4 G4+C5 - - -", 1), (drums, "k . s k . s k", 0.5)),
    "voice_nightjar": (0.08, (pluck, "E5 . G5 Bb5 B5 . . E6", 1), (pad, "E4+B4 - - - - - - - - -", 0.5)),
    "voice_bulldog": (0.13, (brass, "E2+E3 E2+E3 . G2+G3 . E2+B2+E3 - -", 1), (drums, "k k . s . kc", 0.8)),
    "voice_tempest": (0.045, (chime, "A4 E5 A5 B5 E6 B5 A5 E5 B4 F#5 B5 C#6 F#6", 1), (drums, ". " * 12 + "c", 0.5)),
    "voice_hornet": (0.055, (lead, "A4 Bb4 A4 Bb4 A4 Bb4 B4 C5 C#5 D5 . A5 - -", 1)),
    "voice_longbow": (0.16, (bell, "D5 - A5 - - D6", 1), (pad, "D4+A4 - - - - - -", 0.7), (drums, ". . . . . s", 0.4)),
}

_STREAKS = ("double", "triple", "forth", "fifth", "sixth")
_STREAK_NOTES = ("C5", "E5", "G5", "A5", "C6", "E6")
_EVOLUTIONS = {
    "evolve_2nd": ("C5 E5 G5", "C4+E4+G4"),
    "evolve_3rd": ("D5 F#5 A5 D6 F#6", "D4+F#4+A4"),
    "evolve_4th": ("E4 G#4 B4 E5 G#5 B5 E6 G#6", "E4+G#4+B4+E5"),
}


def _streak(kills):
    """One climbing note for each kill."""
    beats = "s " * (kills - 1) + "kc"
    return 0.11, (lead, " ".join(_STREAK_NOTES[:kills]) + " - -", 1), (drums, beats, 0.6)


def _evolution(run, chord):
    """A run, longer at each stage, into a chord."""
    wait = ". " * len(run.split())
    return 0.07, (bell, run, 0.8), (brass, wait + chord + " -" * 8, 0.7), (drums, wait + "kc", 0.6)


def build(out):
    streaks = {name: _streak(kills) for kills, name in enumerate(_STREAKS, 2)}
    evolutions = {name: _evolution(*notes) for name, notes in _EVOLUTIONS.items()}
    for name, score in (_ANNOUNCEMENTS | _SIGNATURES | streaks | evolutions | _SIGNALS).items():
        out.sound(f"audio/{name}.mp3", jingle(*score).levelled(SIGNAL_LOUDNESS if name in _SIGNALS else LOUDNESS))
