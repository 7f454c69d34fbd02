"""A small synthesiser. Sounds are immutable, and every operation returns a new one.

    shot = (noise(0.3).lowpass((4000, 300)) + tone((180, 50), 0.3)).decay(0.07).normalised()

Times are in seconds. A frequency is a number in hertz, a (from, to) pair that glides, or a function of the time.
"""

import array
import io
import itertools
import math
import operator
import random
import wave

RATE = 22050
_EDGE = 0.003  # long enough that a start or an end does not click
_HEARING_WINDOW = 0.1  # the time over which the ear adds up loudness
_CEILING = 0.85  # leaves room for the overshoot of the MP3 encoding

# Each maps a phase from 0 to 1 to a sample.
WAVES = {
    "sine": lambda phase: math.sin(math.tau * phase),
    "triangle": lambda phase: 4 * abs(phase - 0.5) - 1,
    "square": lambda phase: 0.6 if phase < 0.5 else -0.6,
    "pulse": lambda phase: 0.9 if phase < 0.25 else -0.3,
    "saw": lambda phase: 1.6 * phase - 0.8,
}


def _count(seconds):
    return round(seconds * RATE)


def _curve(frequency, count):
    if callable(frequency):
        return (frequency(index / RATE) for index in range(count))
    if isinstance(frequency, tuple):
        start, end = frequency
        return (start * (end / start) ** (index / count) for index in range(count))
    return itertools.repeat(frequency, count)


class Sound:
    """Mono samples, nominally from -1 to 1. `a + b` plays both at once, `a * 0.5` is quieter."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    @property
    def seconds(self):
        return len(self.samples) / RATE

    def __add__(self, other):
        return mix([(0, self), (0, other)])

    def __mul__(self, gain):
        return Sound([sample * gain for sample in self.samples])

    def then(self, other):
        return Sound(self.samples + other.samples)

    def delayed(self, seconds):
        return silence(seconds).then(self)

    def reversed(self):
        return Sound(self.samples[::-1])

    def shaped(self, gain_at):
        """Under any envelope, given as a function of the time."""
        return Sound([sample * gain_at(index / RATE) for index, sample in enumerate(self.samples)])

    def fade(self, attack=_EDGE, release=_EDGE):
        samples = self.samples[:]
        rise, fall = _count(attack), _count(release)
        for index in range(min(rise, len(samples))):
            samples[index] *= index / rise
        for index in range(min(fall, len(samples))):
            samples[-1 - index] *= index / fall
        return Sound(samples)

    def decay(self, half_life, attack=_EDGE):
        """Dies away like something struck."""
        gains = itertools.accumulate(itertools.repeat(0.5 ** (1 / (half_life * RATE))), operator.mul)
        return Sound(map(operator.mul, self.samples, gains)).fade(attack)

    def tremolo(self, rate, depth=0.5):
        return self.shaped(lambda time: 1 - depth * (0.5 + 0.5 * math.sin(math.tau * rate * time)))

    def lowpass(self, cutoff):
        """Two poles. The cutoff may glide, like any frequency."""
        samples, first, second = [], 0.0, 0.0
        for sample, frequency in zip(self.samples, _curve(cutoff, len(self.samples))):
            share = 1 - math.exp(-math.tau * frequency / RATE)
            first += share * (sample - first)
            second += share * (first - second)
            samples.append(second)
        return Sound(samples)

    def highpass(self, cutoff):
        return Sound(map(operator.sub, self.samples, self.lowpass(cutoff).samples))

    def overdriven(self, drive=3):
        return Sound([math.tanh(sample * drive) for sample in self.samples])

    def echo(self, delay=0.12, gain=0.3, repeats=3):
        return mix((delay * repeat, self * gain**repeat) for repeat in range(repeats + 1))

    def looped(self, seconds):
        """Exactly this long, with what rings past the end folded onto the start."""
        length = _count(seconds)
        laps = (Sound(self.samples[start : start + length]) for start in range(0, len(self.samples), length))
        return mix([(0, silence(seconds)), *((0, lap) for lap in laps)])

    def normalised(self, peak=0.8):
        loudest = max(map(abs, self.samples), default=0)
        return self * (peak / loudest) if loudest else self

    def levelled(self, decibels):
        """With its loudest moment this far below full scale, or quieter if a peak would come near clipping."""
        window = _count(_HEARING_WINDOW)
        energy = list(itertools.accumulate((sample * sample for sample in self.samples + [0.0] * window), initial=0))
        loudest = math.sqrt(max(map(operator.sub, energy[window:], energy)) / window)
        return self * min(10 ** (decibels / 20) / loudest, _CEILING / max(map(abs, self.samples)))

    def wav(self):
        """A sound that would clip is turned down."""
        scale = 32767 / max(1, max(map(abs, self.samples), default=0))
        frames = array.array("h", [round(sample * scale) for sample in self.samples])
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as file:
            file.setparams((1, frames.itemsize, RATE, len(frames), "NONE", ""))
            file.writeframes(frames.tobytes())
        return buffer.getvalue()


def silence(seconds):
    return Sound([0.0] * _count(seconds))


def tone(frequency, seconds, shape="sine"):
    """`shape` is one of WAVES."""
    sample_at = WAVES[shape]
    cycles = itertools.accumulate(_curve(frequency, _count(seconds)))
    return Sound([sample_at(cycle / RATE % 1) for cycle in cycles])


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Sound([2 * draw() - 1 for _ in range(_count(seconds))])


def mix(entries):
    """One sound from (start time, sound) pairs."""
    samples = []
    for time, sound in entries:
        start = _count(time)
        end = start + len(sound.samples)
        samples += [0.0] * (end - len(samples))
        samples[start:end] = map(operator.add, samples[start:end], sound.samples)
    return Sound(samples)
