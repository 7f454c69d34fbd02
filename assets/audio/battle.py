"""Shots, hits, explosions, skills, pick-ups and the boss. What is heard most often is shortest and softest."""

import math

from tools import music
from tools.sound import mix, noise, tone

# Loudness in decibels.
CONSTANT, FREQUENT, OCCASIONAL, RARE = -24, -20, -17, -13


def _thump(pitch, seconds):
    """A falling tone, driven so that a small speaker has overtones to play."""
    return tone((pitch, pitch / 4), seconds).decay(seconds / 6, attack=0.001).overdriven(2)


def _blast(brightness, seconds, seed=0):
    """Noise that darkens as it dies."""
    return noise(seconds, seed).lowpass((brightness, brightness / 12)).decay(seconds / 6, attack=0.001).normalised(1)


def _whoosh(pitches, seconds):
    air = noise(seconds, 3).lowpass(pitches).highpass(400)
    return air.fade(seconds * 0.25, seconds * 0.7).normalised(1)


def _clank(pitch, seconds):
    """Struck metal, whose overtones are out of tune with each other."""
    return mix((0, tone(pitch * ratio, seconds) * (1 / ratio)) for ratio in (1, 1.47, 2.09, 2.76)).decay(seconds / 7)


def _explosion(seconds, pitch):
    rumble = (_blast(3800, seconds) + _blast(700, seconds, 1) + _thump(pitch, seconds * 0.6)).overdriven(1.3)
    scrap = mix((seconds * share, _clank(note, 0.16)) for share, note in ((0.22, 900), (0.36, 1350), (0.5, 1100)))
    return rumble + scrap * 0.05


def _zap(seconds):
    arc = tone(lambda time: 900 - 1800 * time + 380 * math.sin(math.tau * 47 * time), seconds, "saw").lowpass(4500)
    crackle = noise(seconds, 4).highpass(2500).tremolo(61, 1)
    return (arc + crackle * 0.6).decay(seconds / 4)


def _roar(first, last, seconds, rasp):
    """A throat of steel: its pitch swells, then slides from `first` to `last`, and shakes `rasp` times a second."""

    def pitch(time):
        share = time / seconds
        return (first + (last - first) * share) * (1 + 0.3 * math.sin(math.pi * share))

    throat = tone(pitch, seconds, "saw") + tone(lambda time: pitch(time) * 1.48, seconds, "pulse") * 0.6
    growl = (throat + noise(seconds, 5) * 0.5).tremolo(rasp, 0.7).overdriven(3)
    mouth = growl.lowpass(lambda time: 500 + 1700 * math.sin(math.pi * time / seconds))
    return mouth.fade(0.08, seconds * 0.4).echo(0.14, 0.3, 2)


def _sounds():
    stomp = _thump(110, 0.5) + _blast(900, 0.5) * 0.6
    shimmer = music.melody("E5+B5 - -", 0.08, music.bell).tremolo(22, 0.4)
    charge = tone((160, 760), 0.45, "saw").lowpass((600, 4000)).tremolo(26).fade(0.05, 0.12)
    whistle = tone((900, 1500), 0.45).fade(0.2, 0.2)
    discharge = tone((3200, 110), 0.5, "saw").lowpass(5000).decay(0.1)
    revving = tone((180, 620), 0.3, "triangle").fade(0.05, 0.2)
    return {
        "fire_cannon": (FREQUENT, _thump(260, 0.22) + _blast(5000, 0.26) * 0.9),
        "fire_rapid": (CONSTANT, tone((1100, 280), 0.1, "triangle").decay(0.02) + _blast(7000, 0.07) * 0.5),
        "fire_scatter": (FREQUENT, _thump(180, 0.22) + mix((0.018 * i, _blast(7000, 0.2, i) * 0.6) for i in range(3))),
        "fire_missile": (FREQUENT, _whoosh((1200, 5200), 0.34) + _thump(300, 0.1) * 0.5),
        "fire_mortar": (OCCASIONAL, _thump(330, 0.25) + _blast(1400, 0.2) * 0.6 + whistle * 0.06),
        "fire_rail": (OCCASIONAL, discharge + _thump(200, 0.3) + _blast(9000, 0.4)),
        "fire_zap": (CONSTANT, _zap(0.22)),
        "hit_shell": (CONSTANT, _clank(620, 0.13) * 0.5 + _blast(4500, 0.09)),
        "hit_blast": (OCCASIONAL, _blast(3000, 0.45) + _thump(170, 0.3) * 0.8),
        "explode_small": (OCCASIONAL, _explosion(0.55, 200)),
        "explode_big": (RARE, _explosion(1.2, 130)),
        "skill_dash": (OCCASIONAL, _whoosh((600, 6000), 0.36) + revving * 0.25),
        "skill_shield": (OCCASIONAL, tone((220, 660), 0.22).fade(0.03, 0.08) + shimmer.delayed(0.14) * 0.6),
        "skill_power": (OCCASIONAL, charge + music.bell(music.pitch("G5"), 0.1).delayed(0.36) * 0.5),
        "pickup": (FREQUENT, music.melody("B5 E6", 0.06, music.chime)),
        "pickup_power": (OCCASIONAL, music.melody("E5 G#5 B5 E6+B5", 0.055, music.chime).echo(0.09, 0.3, 2)),
        "boss_arrive": (RARE, mix([(0, stomp), (0.45, stomp), (0.9, stomp), (0.95, _roar(62, 50, 1.6, 24) * 1.4)])),
        "boss_roar_1": (RARE, _roar(85, 60, 1.0, 28)),
        "boss_roar_2": (RARE, _roar(95, 105, 0.4, 36) + _roar(115, 70, 0.8, 33).delayed(0.42)),
        "boss_failing": (RARE, _roar(150, 32, 1.9, 11) + mix((0.5 * i, _zap(0.2) * 0.3) for i in (1, 2, 3))),
    }


def build(out):
    for name, (loudness, sound) in _sounds().items():
        out.sound(f"audio/{name}.mp3", sound.levelled(loudness))
