"""Notes, instruments, jingles and loops.

A score is one word for each step: a note ("C4", "F#3", "Bb5"), a chord ("C4+E4+G4"), "-" to hold the last one, or "."
to rest. Bar lines ("|") are ignored. An instrument is a function of a frequency and a length that gives a `Sound`.
"""

import functools
import re

from tools.sound import mix, noise, tone

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(note, transpose=0):
    """The frequency of a note, moved by `transpose` semitones."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f'"{note}" is not a note')
    semitones = _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) - 4) + transpose
    return 440 * 2 ** (semitones / 12)


def bell(frequency, seconds):
    ring = seconds + 0.4
    return (tone(frequency, ring).decay(0.11) + tone(frequency * 3, ring).decay(0.04) * 0.3).fade(release=0.1)


def chime(frequency, seconds):
    """Like the bell, but soon over."""
    ring = seconds + 0.14
    return (tone(frequency, ring) + tone(frequency * 2, ring) * 0.25).decay(0.045).fade(release=0.05)


def pluck(frequency, seconds):
    return tone(frequency, seconds + 0.1, "saw").lowpass((frequency * 10, frequency * 2)).decay(0.09).fade(release=0.05)


def lead(frequency, seconds):
    return tone(frequency, seconds, "pulse").lowpass(3500).decay(0.5).fade(0.008, 0.04)


def brass(frequency, seconds):
    pair = tone(frequency * 0.997, seconds, "saw") + tone(frequency * 1.003, seconds, "saw")
    return pair.lowpass(lambda time: frequency * min(1.5 + 60 * time, 5)).fade(0.02, 0.06) * 0.6


def bass(frequency, seconds):
    body = tone(frequency, seconds, "triangle") + tone(frequency, seconds, "saw").lowpass(600) * 0.6
    return body.decay(0.35).fade(release=0.03)


def pad(frequency, seconds):
    pair = tone(frequency * 0.996, seconds, "triangle") + tone(frequency * 1.004, seconds, "triangle")
    return pair.fade(seconds * 0.25, seconds * 0.3) * 0.4


@functools.cache
def _drum(letter):
    return {
        "k": lambda: tone((150, 40), 0.22).decay(0.05) * 1.3,
        "s": lambda: (noise(0.2).highpass(900) * 0.7 + tone((230, 160), 0.2) * 0.5).decay(0.035),
        "t": lambda: tone((190, 95), 0.3).decay(0.06),
        "h": lambda: noise(0.06, 1).highpass(6000).decay(0.012) * 0.6,
        "c": lambda: noise(1.2, 2).highpass(4000).decay(0.2) * 0.6,
    }[letter]()


@functools.cache
def _note(instrument, frequency, seconds):
    return instrument(frequency, seconds)


def _steps(score):
    return score.replace("|", " ").split()


def melody(score, step, instrument=lead, transpose=0):
    """`step` is the length of one word of the score in seconds."""
    words = _steps(score)
    entries = []
    for index, word in enumerate(words):
        if word not in ("-", "."):
            held = next((count for count, later in enumerate(words[index + 1 :]) if later != "-"), None)
            seconds = step * (len(words) - index if held is None else held + 1)
            entries += [(index * step, _note(instrument, pitch(note, transpose), seconds)) for note in word.split("+")]
    return mix(entries)


def drums(score, step):
    """Words are made of k (kick), s (snare), t (tom), h (hi-hat) and c (crash), as in "kh h sh ."."""
    return mix((index * step, _drum(letter)) for index, word in enumerate(_steps(score)) for letter in word.strip("."))


def _play(instrument, score, step):
    return drums(score, step) if instrument is drums else melody(score, step, instrument)


def jingle(step, *tracks):
    """A short tune in a small hall. A track is (instrument or `drums`, score, gain)."""
    return mix((0, _play(instrument, score, step) * gain) for instrument, score, gain in tracks).echo(0.11, 0.22, 2)


def loop(tempo, *tracks, steps_per_beat=2):
    """Music that repeats. Its tracks are those of a jingle; short scores repeat to fill the longest."""
    step = 60 / tempo / steps_per_beat
    length = max(len(_steps(score)) for _, score, _ in tracks)
    entries = []
    for instrument, score, gain in tracks:
        phrase = _play(instrument, score, step) * gain
        entries += [(start * step, phrase) for start in range(0, length, len(_steps(score)))]
    return mix(entries).looped(length * step)
