"""The sound of every button."""

from tools.sound import noise, tone


def build(out):
    knock = tone((1300, 620), 0.09, "triangle").decay(0.014, attack=0.001)
    tick = noise(0.02).highpass(3000).decay(0.003, attack=0)
    out.sound("audio/click.mp3", (knock + tick * 0.4).normalised(0.6))
